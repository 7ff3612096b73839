#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Delegates/Delegate.h"

#include <type_traits>

enum EConsoleVariableFlags
{
	ECVF_FlagMask = 0x0000ffff,
	ECVF_Default = 0x0,
	ECVF_Cheat = 0x1,
	// Cannot be changed from the console.
	ECVF_ReadOnly = 0x4,
	ECVF_Unregistered = 0x8,
	ECVF_CreatedFromIni = 0x10,
	ECVF_RenderThreadSafe = 0x20,
	ECVF_Scalability = 0x40,
	ECVF_ScalabilityGroup = 0x80,
	ECVF_Preview = 0x100,

	// Who set the value last, in rising priority: a set with a lower priority than the last one is ignored.
	ECVF_SetByMask = 0xff000000,
	ECVF_SetByConstructor = 0x00000000,
	ECVF_SetByScalability = 0x01000000,
	ECVF_SetByGameSetting = 0x02000000,
	ECVF_SetByProjectSetting = 0x03000000,
	ECVF_SetBySystemSettingsIni = 0x04000000,
	ECVF_SetByDeviceProfile = 0x05000000,
	ECVF_SetByGameOverride = 0x06000000,
	ECVF_SetByConsoleVariablesIni = 0x07000000,
	ECVF_SetByHotfix = 0x08000000,
	ECVF_SetByCommandline = 0x09000000,
	ECVF_SetByCode = 0x0A000000,
	ECVF_SetByConsole = 0x0B000000,
};

class IConsoleVariable;

DECLARE_DELEGATE_OneParam(FConsoleVariableDelegate, IConsoleVariable*);
DECLARE_MULTICAST_DELEGATE_OneParam(FConsoleVariableMulticastDelegate, IConsoleVariable*);

class CORE_API IConsoleObject
{
public:
	virtual ~IConsoleObject() = default;

	virtual const TCHAR* GetHelp() const = 0;
	virtual void SetHelp(const TCHAR* Value) = 0;
	virtual EConsoleVariableFlags GetFlags() const = 0;
	virtual void SetFlags(const EConsoleVariableFlags Value) = 0;

	bool TestFlags(const EConsoleVariableFlags Value) const { return (GetFlags() & Value) != 0; }
	void ClearFlags(const EConsoleVariableFlags Value) { SetFlags(static_cast<EConsoleVariableFlags>(GetFlags() & ~Value)); }

	virtual IConsoleVariable* AsVariable() { return nullptr; }
};

// A named setting that code, the ini files and the console change while the game runs; a set takes effect at once.
class CORE_API IConsoleVariable : public IConsoleObject
{
public:
	// Parses InValue as the variable's type ("1", "true", "On" for a bool or an integer; a number for a float).
	virtual void Set(const TCHAR* InValue, EConsoleVariableFlags SetBy = ECVF_SetByCode) = 0;

	virtual bool GetBool() const = 0;
	virtual int32 GetInt() const = 0;
	virtual float GetFloat() const = 0;
	// An integer as "%d", a float as "%g", a bool as "true" or "false".
	virtual FString GetString() const = 0;

	// Called after every set that went through (one that a higher-priority earlier set blocks calls nothing).
	virtual void SetOnChangedCallback(const FConsoleVariableDelegate& Callback) = 0;
	virtual FConsoleVariableMulticastDelegate& OnChangedDelegate() = 0;

	virtual bool IsVariableBool() const { return false; }
	virtual bool IsVariableInt() const { return false; }
	virtual bool IsVariableFloat() const { return false; }
	virtual bool IsVariableString() const { return false; }

	void Set(bool InValue, EConsoleVariableFlags SetBy = ECVF_SetByCode);
	void Set(int32 InValue, EConsoleVariableFlags SetBy = ECVF_SetByCode);
	// Formatted with "%g".
	void Set(float InValue, EConsoleVariableFlags SetBy = ECVF_SetByCode);
	void Set(const FString& InValue, EConsoleVariableFlags SetBy = ECVF_SetByCode) { Set(*InValue, SetBy); }

	IConsoleVariable* AsVariable() override { return this; }
};

// The registry of console variables. Names compare ignoring case.
struct CORE_API IConsoleManager
{
	virtual ~IConsoleManager() = default;

	static IConsoleManager& Get();

	// Registering a name that is already registered answers the existing variable. A name that was unregistered
	// with its state kept comes back with its last value.
	virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, bool DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, int32 DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, float DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, const TCHAR* DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, const FString& DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default) = 0;

	// The variable reads and writes RefValue, which must outlive its registration.
	virtual IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, bool& RefValue, const TCHAR* Help, uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, int32& RefValue, const TCHAR* Help, uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, float& RefValue, const TCHAR* Help, uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, FString& RefValue, const TCHAR* Help, uint32 Flags = ECVF_Default) = 0;

	// Null when no variable of this name is registered.
	virtual IConsoleVariable* FindConsoleVariable(const TCHAR* Name, bool bTrackFrequentCalls = true) const = 0;
	virtual IConsoleObject* FindConsoleObject(const TCHAR* Name, bool bTrackFrequentCalls = true) const = 0;

	virtual void UnregisterConsoleObject(IConsoleObject* ConsoleObject, bool bKeepState = true) = 0;
	virtual void UnregisterConsoleObject(const TCHAR* Name, bool bKeepState = true) = 0;
};

// A console variable registered for the lifetime of this object (usually a static of the module that owns it).
template<typename T>
class TAutoConsoleVariable
{
public:
	TAutoConsoleVariable(const TCHAR* Name, const T& DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default)
	    : Variable(IConsoleManager::Get().RegisterConsoleVariable(Name, DefaultValue, Help, Flags))
	{
	}

	~TAutoConsoleVariable()
	{
		IConsoleManager::Get().UnregisterConsoleObject(Variable);
	}

	TAutoConsoleVariable(const TAutoConsoleVariable&) = delete;
	TAutoConsoleVariable& operator=(const TAutoConsoleVariable&) = delete;

	T GetValueOnGameThread() const { return Read(); }
	T GetValueOnAnyThread() const { return Read(); }

	IConsoleVariable* AsVariable() const { return Variable; }
	IConsoleVariable* operator->() const { return Variable; }
	IConsoleVariable& operator*() const { return *Variable; }

private:
	T Read() const
	{
		if constexpr (std::is_same_v<T, bool>)
		{
			return Variable->GetBool();
		}
		else if constexpr (std::is_same_v<T, int32>)
		{
			return Variable->GetInt();
		}
		else if constexpr (std::is_same_v<T, float>)
		{
			return Variable->GetFloat();
		}
		else
		{
			return Variable->GetString();
		}
	}

	IConsoleVariable* Variable;
};

// A console variable over a variable of the caller's, for the lifetime of this object.
class CORE_API FAutoConsoleVariableRef
{
public:
	FAutoConsoleVariableRef(const TCHAR* Name, bool& RefValue, const TCHAR* Help, uint32 Flags = ECVF_Default);
	FAutoConsoleVariableRef(const TCHAR* Name, int32& RefValue, const TCHAR* Help, uint32 Flags = ECVF_Default);
	FAutoConsoleVariableRef(const TCHAR* Name, float& RefValue, const TCHAR* Help, uint32 Flags = ECVF_Default);
	FAutoConsoleVariableRef(const TCHAR* Name, FString& RefValue, const TCHAR* Help, uint32 Flags = ECVF_Default);
	~FAutoConsoleVariableRef();
	FAutoConsoleVariableRef(const FAutoConsoleVariableRef&) = delete;
	FAutoConsoleVariableRef& operator=(const FAutoConsoleVariableRef&) = delete;

	IConsoleVariable* AsVariable() const { return Variable; }
	IConsoleVariable* operator->() const { return Variable; }

private:
	IConsoleVariable* Variable;
};
