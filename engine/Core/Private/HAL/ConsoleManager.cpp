/*
 * Keeps the process-wide table of console variables and converts their values between text and
 * bool, int32, float or string. Registration finds or creates a named slot, lookups go through the
 * same slots, and every typed Set ends in the text Set, where priority, the read-only flag and the
 * change broadcast are handled. A variable either holds its value itself or works directly on
 * memory the caller lent it. Unregistering can hide a variable that holds its own value, so that a
 * later registration under the same name picks it up again.
 */
#include "HAL/IConsoleManager.h"

#include "Containers/Array.h"
#include "HAL/NativeString.h"
#include "Misc/CString.h"

#include <cstdio>
#include <memory>
#include <type_traits>
#include <vector>

namespace
{
	// Only ASCII letters fold, by a fixed distance ('A' is 65, 'a' is 97); other characters must
	// match exactly.
	TCHAR Fold(TCHAR Char)
	{
		return (Char >= TEXT('A') && Char <= TEXT('Z')) ? static_cast<TCHAR>(Char + 32) : Char;
	}

	// Walks A and stops at the end of B, so it never reads past B's terminator. The last test
	// rejects a longer B: "r.F" does not match "r.Foo".
	bool NamesMatch(const FString& A, const TCHAR* B)
	{
		int32 Index = 0;
		for (; Index < A.Len(); ++Index)
		{
			if (!B[Index] || Fold(A[Index]) != Fold(B[Index]))
			{
				return false;
			}
		}
		return B[Index] == 0;
	}

	// A negative result from snprintf means failure and yields empty text. The formats used in
	// this file stay far below 64 characters.
	FString FormatAscii(const char* Format, double Value)
	{
		char Buffer[64];
		const int Length = std::snprintf(Buffer, sizeof(Buffer), Format, Value);
		return UE::Core::Native::FromUtf8(Buffer, Length > 0 ? Length : 0);
	}

	// "true", "yes" and "on" (any case) are 1, "false", "no" and "off" are 0; anything else reads as a number.
	bool ParseWord(const TCHAR* Text, int32& OutValue)
	{
		const TCHAR* Ones[] = {TEXT("true"), TEXT("yes"), TEXT("on")};
		const TCHAR* Zeros[] = {TEXT("false"), TEXT("no"), TEXT("off")};
		for (const TCHAR* Word : Ones)
		{
			if (FCString::Stricmp(Text, Word) == 0)
			{
				OutValue = 1;
				return true;
			}
		}
		for (const TCHAR* Word : Zeros)
		{
			if (FCString::Stricmp(Text, Word) == 0)
			{
				OutValue = 0;
				return true;
			}
		}
		return false;
	}

	// One variable of type bool, int32, float or FString. All reads and writes go through Value(),
	// so the same code serves owned and borrowed storage.
	template<typename T>
	class FConsoleVariable final : public IConsoleVariable
	{
	public:
		// The set-by bits are cleared, so a new variable starts at the lowest priority and the
		// first Set from any source can change it, save a console Set on a read-only one.
		FConsoleVariable(const FString& InName, const T& DefaultValue, T* InReference, const TCHAR* InHelp, uint32 InFlags)
		    : Name(InName), OwnValue(DefaultValue), Reference(InReference), Help(InHelp ? InHelp : TEXT("")), Flags(static_cast<EConsoleVariableFlags>(InFlags & ~ECVF_SetByMask))
		{
		}

		const FString& GetName() const { return Name; }
		bool IsReference() const { return Reference != nullptr; }

		const TCHAR* GetHelp() const override { return *Help; }
		void SetHelp(const TCHAR* Value) override { Help = Value ? Value : TEXT(""); }
		EConsoleVariableFlags GetFlags() const override { return Flags; }
		void SetFlags(const EConsoleVariableFlags Value) override { Flags = Value; }

		void Set(const TCHAR* InValue, EConsoleVariableFlags SetBy) override
		{
			const uint32 NewPriority = static_cast<uint32>(SetBy) & ECVF_SetByMask;
			const uint32 OldPriority = static_cast<uint32>(Flags) & ECVF_SetByMask;
			// An equal priority passes, so the latest of two sets from the same source wins.
			// ECVF_ReadOnly stops only sets made with console priority; code can still change the
			// value.
			if (NewPriority < OldPriority || (NewPriority == ECVF_SetByConsole && (Flags & ECVF_ReadOnly)))
			{
				return;
			}
			Value() = Parse(InValue ? InValue : TEXT(""));
			// The new priority replaces the old one and the other flags stay. From here on, weaker
			// sources are ignored.
			Flags = static_cast<EConsoleVariableFlags>((static_cast<uint32>(Flags) & ~ECVF_SetByMask) | NewPriority);
			// Sent last, so callbacks already see the new value and priority. It is sent even when
			// the value did not change.
			OnChanged.Broadcast(this);
		}

		void SetOnChangedCallback(const FConsoleVariableDelegate& Callback) override
		{
			OnChanged.Add(Callback);
		}

		FConsoleVariableMulticastDelegate& OnChangedDelegate() override
		{
			return OnChanged;
		}

		// A string variable is tried as a word first and then as an integer, so "on" and "2" are
		// both true.
		bool GetBool() const override
		{
			if constexpr (std::is_same_v<T, FString>)
			{
				int32 Word = 0;
				return ParseWord(*Value(), Word) ? Word != 0 : FCString::Atoi(*Value()) != 0;
			}
			else
			{
				return Value() != T(0);
			}
		}

		int32 GetInt() const override
		{
			if constexpr (std::is_same_v<T, FString>)
			{
				return FCString::Atoi(*Value());
			}
			else
			{
				return static_cast<int32>(Value());
			}
		}

		float GetFloat() const override
		{
			if constexpr (std::is_same_v<T, FString>)
			{
				return FCString::Atof(*Value());
			}
			else
			{
				return static_cast<float>(Value());
			}
		}

		FString GetString() const override
		{
			if constexpr (std::is_same_v<T, FString>)
			{
				return Value();
			}
			else if constexpr (std::is_same_v<T, bool>)
			{
				return FString(Value() ? TEXT("true") : TEXT("false"));
			}
			else if constexpr (std::is_same_v<T, int32>)
			{
				// A double holds every int32 exactly, so no digit is lost: the lowest value prints
				// as "-2147483648".
				return FormatAscii("%.0f", static_cast<double>(Value()));
			}
			else
			{
				// At most six significant digits are kept, so 0.1234567 reads back as "0.123457".
				return FormatAscii("%g", static_cast<double>(Value()));
			}
		}

		bool IsVariableBool() const override { return std::is_same_v<T, bool>; }
		bool IsVariableInt() const override { return std::is_same_v<T, int32>; }
		bool IsVariableFloat() const override { return std::is_same_v<T, float>; }
		bool IsVariableString() const override { return std::is_same_v<T, FString>; }

	private:
		// With a Reference the caller's memory is the value itself and OwnValue is no longer
		// consulted, so changes the caller makes directly show up here without a broadcast.
		T& Value() { return Reference ? *Reference : OwnValue; }
		const T& Value() const { return Reference ? *Reference : OwnValue; }

		// Turns text into T. Words come before numbers, so "yes" gives 1 for an int32 and 1.0 for
		// a float, while a string keeps its text as it is.
		static T Parse(const TCHAR* Text)
		{
			if constexpr (std::is_same_v<T, FString>)
			{
				return FString(Text);
			}
			else if constexpr (std::is_same_v<T, float>)
			{
				int32 Word = 0;
				return ParseWord(Text, Word) ? static_cast<float>(Word) : FCString::Atof(Text);
			}
			else
			{
				int32 Word = 0;
				const int32 Number = ParseWord(Text, Word) ? Word : FCString::Atoi(Text);
				// For bool any nonzero number counts as true, so "2" gives true; an int32 keeps
				// the 2.
				return static_cast<T>(std::is_same_v<T, bool> ? Number != 0 : Number);
			}
		}

		FString Name;
		T OwnValue;
		T* Reference;
		FString Help;
		EConsoleVariableFlags Flags;
		FConsoleVariableMulticastDelegate OnChanged;
	};

	// Holds the slots in a plain vector and searches them in order. Callers keep pointers to the
	// variables, which stay put when the vector grows because each slot owns its variable through
	// a unique_ptr.
	class FConsoleManager final : public IConsoleManager
	{
	public:
		IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, bool DefaultValue, const TCHAR* Help, uint32 Flags) override { return Register<bool>(Name, DefaultValue, nullptr, Help, Flags); }
		IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, int32 DefaultValue, const TCHAR* Help, uint32 Flags) override { return Register<int32>(Name, DefaultValue, nullptr, Help, Flags); }
		IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, float DefaultValue, const TCHAR* Help, uint32 Flags) override { return Register<float>(Name, DefaultValue, nullptr, Help, Flags); }
		IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, const TCHAR* DefaultValue, const TCHAR* Help, uint32 Flags) override { return Register<FString>(Name, FString(DefaultValue ? DefaultValue : TEXT("")), nullptr, Help, Flags); }
		IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, const FString& DefaultValue, const TCHAR* Help, uint32 Flags) override { return Register<FString>(Name, DefaultValue, nullptr, Help, Flags); }
		// The current content of RefValue serves as the default, so registering does not alter the
		// caller's variable.
		IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, bool& RefValue, const TCHAR* Help, uint32 Flags) override { return Register<bool>(Name, RefValue, &RefValue, Help, Flags); }
		IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, int32& RefValue, const TCHAR* Help, uint32 Flags) override { return Register<int32>(Name, RefValue, &RefValue, Help, Flags); }
		IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, float& RefValue, const TCHAR* Help, uint32 Flags) override { return Register<float>(Name, RefValue, &RefValue, Help, Flags); }
		IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, FString& RefValue, const TCHAR* Help, uint32 Flags) override { return Register<FString>(Name, RefValue, &RefValue, Help, Flags); }

		IConsoleVariable* FindConsoleVariable(const TCHAR* Name, bool bTrackFrequentCalls) const override
		{
			IConsoleObject* Object = FindConsoleObject(Name, bTrackFrequentCalls);
			return Object ? Object->AsVariable() : nullptr;
		}

		// A variable that was unregistered with its state kept still has a slot, but it is
		// reported as absent.
		IConsoleObject* FindConsoleObject(const TCHAR* Name, bool /*bTrackFrequentCalls*/) const override
		{
			FSlot* Slot = FindSlot(Name);
			return (Slot && !Slot->Object->TestFlags(ECVF_Unregistered)) ? Slot->Object.get() : nullptr;
		}

		// Compares addresses only and does not look into ConsoleObject, so null or an unknown
		// pointer matches no slot and nothing happens.
		void UnregisterConsoleObject(IConsoleObject* ConsoleObject, bool bKeepState) override
		{
			for (size_t Index = 0; Index < Slots.size(); ++Index)
			{
				if (Slots[Index].Object.get() == ConsoleObject)
				{
					Unregister(Index, bKeepState);
					return;
				}
			}
		}

		// Also reaches hidden variables, so a second call with bKeepState false removes one that
		// was kept before.
		void UnregisterConsoleObject(const TCHAR* Name, bool bKeepState) override
		{
			for (size_t Index = 0; Name && Index < Slots.size(); ++Index)
			{
				if (NamesMatch(Slots[Index].Name, Name))
				{
					Unregister(Index, bKeepState);
					return;
				}
			}
		}

	private:
		struct FSlot
		{
			FString Name;
			std::unique_ptr<IConsoleVariable> Object;
			bool bReference;
		};

		// The result points into the vector, so it must not be used after a slot has been added or
		// erased.
		FSlot* FindSlot(const TCHAR* Name) const
		{
			if (!Name)
			{
				return nullptr;
			}
			for (const FSlot& Slot : Slots)
			{
				if (NamesMatch(Slot.Name, Name))
				{
					return const_cast<FSlot*>(&Slot);
				}
			}
			return nullptr;
		}

		void Unregister(size_t Index, bool bKeepState)
		{
			// A variable over the caller's memory cannot outlive it, so its state is never kept.
			if (bKeepState && !Slots[Index].bReference)
			{
				// Only the flag changes: the object, its value and its callbacks live on, and
				// pointers to it stay valid.
				Slots[Index].Object->SetFlags(static_cast<EConsoleVariableFlags>(Slots[Index].Object->GetFlags() | ECVF_Unregistered));
				return;
			}
			// Destroys the variable, so pointers handed out earlier end here.
			Slots.erase(Slots.begin() + static_cast<std::ptrdiff_t>(Index));
		}

		// Finds or creates the variable for Name. A live variable under that name is returned
		// unchanged, whatever type, default or flags the new call brings.
		template<typename T>
		IConsoleVariable* Register(const TCHAR* Name, const T& DefaultValue, T* Reference, const TCHAR* Help, uint32 Flags)
		{
			if (!Name || !*Name)
			{
				return nullptr;
			}
			if (FSlot* Existing = FindSlot(Name))
			{
				IConsoleVariable* Variable = Existing->Object.get();
				if (!Variable->TestFlags(ECVF_Unregistered))
				{
					return Variable;
				}
				// Coming back after an unregistration that kept the state: the last value stays.
				if (!Reference && dynamic_cast<FConsoleVariable<T>*>(Variable))
				{
					// The new default and flags are ignored here; only the help text is replaced.
					Variable->ClearFlags(ECVF_Unregistered);
					Variable->SetHelp(Help);
					return Variable;
				}
				// The kept variable has another type or must now refer to caller memory, so it
				// makes way for a new one. Existing is no longer usable after this.
				Slots.erase(Slots.begin() + (Existing - Slots.data()));
			}
			Slots.push_back(FSlot{FString(Name), std::make_unique<FConsoleVariable<T>>(FString(Name), DefaultValue, Reference, Help, Flags), Reference != nullptr});
			return Slots.back().Object.get();
		}

		std::vector<FSlot> Slots;
	};
}

// Built on first use, so registrations made while other globals are being constructed work. A
// static FAutoConsoleVariableRef finishes its construction after the manager, so it is destroyed
// before it and can still unregister.
IConsoleManager& IConsoleManager::Get()
{
	static FConsoleManager Manager;
	return Manager;
}

// The typed overloads pass through text, so the rules of the text Set hold for them too. Setting
// true on an int32 variable sends "true", which parses to 1.
void IConsoleVariable::Set(bool InValue, EConsoleVariableFlags SetBy)
{
	Set(InValue ? TEXT("true") : TEXT("false"), SetBy);
}

void IConsoleVariable::Set(int32 InValue, EConsoleVariableFlags SetBy)
{
	Set(*FormatAscii("%.0f", static_cast<double>(InValue)), SetBy);
}

void IConsoleVariable::Set(float InValue, EConsoleVariableFlags SetBy)
{
	Set(*FormatAscii("%g", static_cast<double>(InValue)), SetBy);
}

FAutoConsoleVariableRef::FAutoConsoleVariableRef(const TCHAR* Name, bool& RefValue, const TCHAR* Help, uint32 Flags)
    : Variable(IConsoleManager::Get().RegisterConsoleVariableRef(Name, RefValue, Help, Flags))
{
}

FAutoConsoleVariableRef::FAutoConsoleVariableRef(const TCHAR* Name, int32& RefValue, const TCHAR* Help, uint32 Flags)
    : Variable(IConsoleManager::Get().RegisterConsoleVariableRef(Name, RefValue, Help, Flags))
{
}

FAutoConsoleVariableRef::FAutoConsoleVariableRef(const TCHAR* Name, float& RefValue, const TCHAR* Help, uint32 Flags)
    : Variable(IConsoleManager::Get().RegisterConsoleVariableRef(Name, RefValue, Help, Flags))
{
}

FAutoConsoleVariableRef::FAutoConsoleVariableRef(const TCHAR* Name, FString& RefValue, const TCHAR* Help, uint32 Flags)
    : Variable(IConsoleManager::Get().RegisterConsoleVariableRef(Name, RefValue, Help, Flags))
{
}

// The state is not kept, because the referenced memory may go away along with this object.
// Variable is null when the name was null or empty, and then nothing is removed.
FAutoConsoleVariableRef::~FAutoConsoleVariableRef()
{
	IConsoleManager::Get().UnregisterConsoleObject(Variable, false);
}
