/*
 * Describes types at run time as objects: fields at the root, structs with properties below them,
 * then structures, classes and functions, with enumerations alongside. Linking settles a struct's
 * property chains and, for run-time structs, its layout, on which the memory of instances depends.
 * Native C++ behaviour comes in through plain function pointers and the ICppStructOps virtuals, so
 * code holding only a description can construct, copy or call without knowing the C++ type. The
 * templates at the end go the other way, from a C++ type to its description or default object.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

class FField;
class FProperty;
class FOutputDevice;
class FReferenceCollector;
class UClass;
class UFunction;
class UStruct;

// A reflected thing that is an object: a struct, class, function or enumeration.
class COREUOBJECT_API UField : public UObject
{
	DECLARE_CLASS(UField, UObject, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_UField, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UField)
	static void StaticRegisterNativesUField() {}

	UField(const FObjectInitializer& ObjectInitializer);
	UField(EStaticConstructor, EObjectFlags InFlags);

	UField* Next = nullptr;

	// The class this field belongs to: itself for a class, else the nearest class among its outers.
	UClass* GetOwnerClass() const;
	UStruct* GetOwnerStruct() const;
	virtual void Bind() {}
};

// What a class, a structure and a function have in common: a super struct, reflected properties
// laid out in a block of memory, and (for functions) script code.
class COREUOBJECT_API UStruct : public UField
{
	DECLARE_CLASS(UStruct, UField, CLASS_Intrinsic, CASTCLASS_UStruct, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UStruct)
	static void StaticRegisterNativesUStruct() {}

	UStruct(const FObjectInitializer& ObjectInitializer);
	UStruct(const FObjectInitializer& ObjectInitializer, UStruct* InSuperStruct, SIZE_T ParamsSize = 0, SIZE_T Alignment = 0);
	UStruct(EStaticConstructor, int32 InSize, int32 InAlignment, EObjectFlags InFlags);
	~UStruct() override;

	// Functions (for a class) in the order they were added.
	UField* Children = nullptr;
	// Properties in declaration order.
	FField* ChildProperties = nullptr;
	int32 PropertiesSize = 0;
	// Starts at 1, not 0, so that GetStructureSize leaves the size as it is until a real alignment
	// is set.
	int16 MinAlignment = 1;
	TArray<uint8> Script;
	// Heads of the property chains that Link resolves; they start out null.
	FProperty* PropertyLink = nullptr;
	FProperty* RefLink = nullptr;
	FProperty* DestructorLink = nullptr;
	FProperty* PostConstructLink = nullptr;
	// Objects named by the script code, kept alive for it.
	TArray<UObject*> ScriptAndPropertyObjectReferences;

	UStruct* GetSuperStruct() const { return SuperStruct; }
	virtual void SetSuperStruct(UStruct* NewSuperStruct);
	// Virtual, so that a derived type can report a different parent for inheritance than the one
	// stored in SuperStruct.
	virtual UStruct* GetInheritanceSuper() const { return GetSuperStruct(); }
	bool IsChildOf(const UStruct* SomeBase) const;
	template<class T>
	bool IsChildOf() const
	{
		return IsChildOf(T::StaticClass());
	}

	int32 GetPropertiesSize() const { return PropertiesSize; }
	void SetPropertiesSize(int32 NewSize) { PropertiesSize = NewSize; }
	int32 GetMinAlignment() const { return MinAlignment; }
	// Rounds up to the alignment, so that elements of an array stay aligned: 13 bytes at alignment
	// 8 give 16. PropertiesSize itself keeps the unpadded 13.
	int32 GetStructureSize() const { return static_cast<int32>(Align(PropertiesSize, MinAlignment)); }

	// Prepends: the generated code adds properties last to first.
	void AddCppProperty(FProperty* Property);
	// Appends, for properties made at run time.
	void AddProperty(FProperty* Property);
	FProperty* FindPropertyByName(FName InName) const;

	// Resolves the property links; for structs made at run time it lays the properties out after
	// those of the super struct first.
	virtual void Link(bool bRelinkExistingProperties);
	// Not virtual itself, but it calls the virtual Link, so the overrides in UScriptStruct, UClass
	// and UFunction run.
	void StaticLink(bool bRelinkExistingProperties = false) { Link(bRelinkExistingProperties); }

	virtual void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;
	virtual void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;

	// Empty here and overridden below. A UScriptStruct named "Item" answers "F", so
	// GetStructCPPName gives "FItem".
	virtual FString GetPrefixCPP() const { return FString(); }
	FString GetStructCPPName() const { return GetPrefixCPP() + GetName(); }

	// Static, with the object passed in as InThis, so that it fits the plain function pointer type
	// ClassAddReferencedObjectsType.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

protected:
	// Null at the root of a hierarchy. Outside code changes it through SetSuperStruct, which is
	// virtual so that derived types can react.
	UStruct* SuperStruct = nullptr;
};

// Default answers about what a C++ struct supports. Only copying is on; custom comparison, text
// conversion and reference collection have to be asked for, because they need operators or members
// that an ordinary struct may lack.
template<class CPPSTRUCT>
struct TStructOpsTypeTraitsBase2
{
	enum
	{
		WithZeroConstructor = false,
		WithNoInitConstructor = false,
		WithNoDestructor = false,
		WithCopy = true,
		WithIdenticalViaEquality = false,
		WithIdentical = false,
		WithExportTextItem = false,
		WithImportTextItem = false,
		WithAddStructReferencedObjects = false,
		WithSerializer = false,
		WithPostScriptConstruct = false,
		WithPureVirtual = false,
	};
};

// A struct opts in by specialising this template and redeclaring the enumerators it changes; these
// hide the base values and the others come through. The specialisation must be declared before
// TCppStructOps is first instantiated for that struct.
template<class CPPSTRUCT>
struct TStructOpsTypeTraits : public TStructOpsTypeTraitsBase2<CPPSTRUCT>
{
};

// A reflected structure: its native operations come from its C++ type.
class COREUOBJECT_API UScriptStruct : public UStruct
{
	DECLARE_CLASS(UScriptStruct, UStruct, CLASS_Intrinsic, CASTCLASS_UScriptStruct, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UScriptStruct)
	static void StaticRegisterNativesUScriptStruct() {}

	// The operations of a C++ struct with its type erased: callers pass untyped memory and ask the
	// matching Has function whether an operation applies. The memory must hold the struct that
	// this object was made for, as nothing here can check it.
	struct COREUOBJECT_API ICppStructOps
	{
		// A bare function pointer, so a caller can keep it and run it on many instances without a
		// virtual call each time.
		typedef void (*TPointerToAddStructReferencedObjects)(void* A, FReferenceCollector& Collector);

		ICppStructOps(int32 InSize, int32 InAlignment)
			: Size(InSize), Alignment(InAlignment)
		{
		}
		// Virtual, so that deleting through an ICppStructOps pointer destroys the derived
		// TCppStructOps correctly.
		virtual ~ICppStructOps() = default;

		virtual bool HasZeroConstructor() = 0;
		virtual void Construct(void* Dest) = 0;
		virtual bool HasDestructor() = 0;
		virtual void Destruct(void* Dest) = 0;
		virtual bool HasCopy() = 0;
		virtual bool Copy(void* Dest, const void* Src, int32 ArrayDim) = 0;
		virtual bool HasIdentical() = 0;
		virtual bool Identical(const void* A, const void* B, uint32 PortFlags, bool& bOutResult) = 0;
		virtual bool HasExportTextItem() = 0;
		virtual bool ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) = 0;
		virtual bool HasImportTextItem() = 0;
		virtual bool ImportTextItem(const TCHAR*& Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) = 0;
		virtual bool HasAddStructReferencedObjects() = 0;
		virtual TPointerToAddStructReferencedObjects AddStructReferencedObjects() = 0;
		virtual bool IsPlainOldData() = 0;

		int32 GetSize() const { return Size; }
		int32 GetAlignment() const { return Alignment; }

	private:
		int32 Size;
		int32 Alignment;
	};

	// Fills in the operations for one C++ type, steered by its traits. The optional calls sit
	// under if constexpr, whose untaken branch is not instantiated, so a struct without
	// ExportTextItem or Identical still compiles.
	template<class CPPSTRUCT>
	struct TCppStructOps : public ICppStructOps
	{
		typedef TStructOpsTypeTraits<CPPSTRUCT> TTraits;

		TCppStructOps()
			: ICppStructOps(sizeof(CPPSTRUCT), alignof(CPPSTRUCT))
		{
		}

		bool HasZeroConstructor() override { return TTraits::WithZeroConstructor; }
		// Builds one element in raw memory, which must be large and aligned enough. The empty
		// parentheses value-initialise: a struct of plain members with no constructor of its own
		// comes out zeroed, not indeterminate.
		void Construct(void* Dest) override { new (Dest) CPPSTRUCT(); }
		// False when the destructor is trivial or when the traits say to skip it. Destruct looks
		// only at triviality, so the WithNoDestructor choice takes effect only if the caller asks
		// here first.
		bool HasDestructor() override { return !(TTraits::WithNoDestructor || std::is_trivially_destructible_v<CPPSTRUCT>); }
		void Destruct(void* Dest) override
		{
			if constexpr (!std::is_trivially_destructible_v<CPPSTRUCT>)
			{
				static_cast<CPPSTRUCT*>(Dest)->~CPPSTRUCT();
			}
		}
		bool HasCopy() override { return TTraits::WithCopy; }
		// Assigns element by element, so Dest must already hold constructed objects. The result
		// tells whether copying was done: a type that cannot be copy-assigned gives false and
		// leaves Dest untouched.
		bool Copy(void* Dest, const void* Src, int32 ArrayDim) override
		{
			if constexpr (TTraits::WithCopy && std::is_copy_assignable_v<CPPSTRUCT>)
			{
				for (int32 Index = 0; Index < ArrayDim; ++Index)
				{
					static_cast<CPPSTRUCT*>(Dest)[Index] = static_cast<const CPPSTRUCT*>(Src)[Index];
				}
				return true;
			}
			return false;
		}
		bool HasIdentical() override { return TTraits::WithIdentical || TTraits::WithIdenticalViaEquality; }
		// Gives two answers: the return value says whether a comparison was made, and bOutResult
		// whether the values are equal. On false, bOutResult is not written and must not be read.
		// The Identical member wins over operator== when both traits are set, and only it receives
		// PortFlags.
		bool Identical(const void* A, const void* B, uint32 PortFlags, bool& bOutResult) override
		{
			if constexpr (TTraits::WithIdentical)
			{
				bOutResult = static_cast<const CPPSTRUCT*>(A)->Identical(static_cast<const CPPSTRUCT*>(B), PortFlags);
				return true;
			}
			else if constexpr (TTraits::WithIdenticalViaEquality)
			{
				bOutResult = *static_cast<const CPPSTRUCT*>(A) == *static_cast<const CPPSTRUCT*>(B);
				return true;
			}
			return false;
		}
		bool HasExportTextItem() override { return TTraits::WithExportTextItem; }
		bool ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) override
		{
			if constexpr (TTraits::WithExportTextItem)
			{
				// Stands in when the caller has no defaults, because ExportTextItem is handed a
				// reference and cannot take null. It is built once for each struct type, on the
				// first export.
				static const CPPSTRUCT Default{};
				return static_cast<const CPPSTRUCT*>(PropertyValue)->ExportTextItem(ValueStr, DefaultValue ? *static_cast<const CPPSTRUCT*>(DefaultValue) : Default, Parent, PortFlags, ExportRootScope);
			}
			return false;
		}
		bool HasImportTextItem() override { return TTraits::WithImportTextItem; }
		bool ImportTextItem(const TCHAR*& Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) override
		{
			if constexpr (TTraits::WithImportTextItem)
			{
				return static_cast<CPPSTRUCT*>(Data)->ImportTextItem(Buffer, PortFlags, OwnerObject, ErrorText);
			}
			return false;
		}
		bool HasAddStructReferencedObjects() override { return TTraits::WithAddStructReferencedObjects; }
		TPointerToAddStructReferencedObjects AddStructReferencedObjects() override
		{
			if constexpr (TTraits::WithAddStructReferencedObjects)
			{
				// The lambda captures nothing, which is what lets it convert to a plain function
				// pointer. With the trait off the result is null, so test it before calling.
				return [](void* A, FReferenceCollector& Collector) { static_cast<CPPSTRUCT*>(A)->AddStructReferencedObjects(Collector); };
			}
			return nullptr;
		}
		// Decided by the C++ type, not the traits: a struct of two floats qualifies, one with an
		// FString member does not, since its bytes cannot simply be copied.
		bool IsPlainOldData() override { return std::is_trivially_copyable_v<CPPSTRUCT> && std::is_trivially_destructible_v<CPPSTRUCT>; }
	};

	UScriptStruct(const FObjectInitializer& ObjectInitializer);
	UScriptStruct(const FObjectInitializer& ObjectInitializer, UScriptStruct* InSuperStruct, ICppStructOps* InCppStructOps = nullptr, EStructFlags InStructFlags = STRUCT_NoFlags, SIZE_T ExplicitSize = 0, SIZE_T ExplicitAlignment = 0);
	~UScriptStruct() override;

	EStructFlags StructFlags = STRUCT_NoFlags;

	ICppStructOps* GetCppStructOps() const { return CppStructOps; }
	void SetCppStructOps(ICppStructOps* InCppStructOps);
	bool HasAnyStructFlags(EStructFlags Flags) const { return !!(StructFlags & Flags); }

	void InitializeStruct(void* Dest, int32 ArrayDim = 1) const override;
	void DestroyStruct(void* Dest, int32 ArrayDim = 1) const override;
	void CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const;
	bool CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const;
	void ClearScriptStruct(void* Dest, int32 ArrayDim = 1) const;

	// `(X=1.000000,Y=2.000000)`; with Defaults, members equal to them are left out.
	void ExportText(FString& ValueStr, const void* Value, const void* Defaults, UObject* OwnerObject, int32 PortFlags, UObject* ExportRootScope, bool bAllowNativeOverride = true) const;
	const TCHAR* ImportText(const TCHAR* Buffer, void* Value, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText, const FString& StructName, bool bAllowNativeOverride = true) const;

	FString GetPrefixCPP() const override { return TEXT("F"); }
	void Link(bool bRelinkExistingProperties) override;

private:
	ICppStructOps* CppStructOps = nullptr;
};

namespace EIncludeSuperFlag
{
	enum Type
	{
		ExcludeSuper,
		IncludeSuper
	};
}

struct FImplementedInterface
{
	UClass* Class = nullptr;
	int32 PointerOffset = 0;
	bool bImplementedByK2 = false;
};

// One row of a class's NativeFunctionLookupTable, pairing a function's name with its thunk;
// UFunction::Bind takes native thunks from that table.
struct FNativeFunctionLookup
{
	FName Name;
	FNativeFuncPtr Pointer;
};

struct FCppClassTypeInfoStatic
{
	bool bIsAbstract;
};

// Works out at compile time whether T is abstract, in a form that can initialise a constant
// FCppClassTypeInfoStatic. T has to be a complete type at that point.
template<typename T>
struct TCppClassTypeTraits
{
	enum
	{
		IsAbstract = std::is_abstract_v<T>
	};
};

// Holds a creator instead of a finished function, so a constant table can be written before any
// UFunction exists. CreateLinkAndAddChildFunctionsToMap takes an array of these.
struct FClassFunctionLinkInfo
{
	UFunction* (*CreateFuncPtr)();
	const char* FuncNameUTF8;
};

// A reflected class: its constructor, flags, configuration name, functions by name and its
// default object. Native classes come from the generated code; content classes are made at run
// time on top of a native class.
class COREUOBJECT_API UClass : public UStruct
{
	DECLARE_CLASS(UClass, UStruct, CLASS_Intrinsic, CASTCLASS_UClass, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UClass)
	static void StaticRegisterNativesUClass() {}

	// Plain function pointers. C++ gives no way to take the address of a constructor, so a class
	// is represented by a function that runs it.
	typedef void (*ClassConstructorType)(const FObjectInitializer&);
	typedef void (*ClassAddReferencedObjectsType)(UObject*, FReferenceCollector&);
	typedef UClass* (*StaticClassFunctionType)();

	UClass(const FObjectInitializer& ObjectInitializer);
	UClass(const FObjectInitializer& ObjectInitializer, UClass* InSuperClass);
	// Receives the name, size, flags and callbacks as arguments, where the other constructors
	// start from an FObjectInitializer.
	UClass(EStaticConstructor, FName InName, uint32 InSize, uint32 InAlignment, EClassFlags InClassFlags, EClassCastFlags InClassCastFlags,
		const TCHAR* InClassConfigName, EObjectFlags InFlags, ClassConstructorType InClassConstructor, ClassAddReferencedObjectsType InClassAddReferencedObjects);
	~UClass() override;

	ClassConstructorType ClassConstructor = nullptr;
	ClassAddReferencedObjectsType ClassAddReferencedObjects = nullptr;
	// Numbers handed out to generated object names of this class.
	int32 ClassUnique = 0;
	EClassFlags ClassFlags = CLASS_None;
	EClassCastFlags ClassCastFlags = CASTCLASS_None;
	UClass* ClassWithin = nullptr;
	FName ClassConfigName;
	TArray<FImplementedInterface> Interfaces;
	TArray<FNativeFunctionLookup> NativeFunctionLookupTable;
	// Starts null. GetDefaultObject can create it on demand, or with bCreateIfNeeded false only
	// report what exists.
	UObject* ClassDefaultObject = nullptr;

	// The cast is unchecked and relies on the super struct of a class being a class itself. Null
	// passes through for a root class.
	UClass* GetSuperClass() const { return static_cast<UClass*>(GetSuperStruct()); }
	bool HasAnyClassFlags(EClassFlags FlagsToCheck) const { return !!(ClassFlags & FlagsToCheck); }
	// Any and All differ on partial matches: with flags 0101 and a query of 0110 the overlap is
	// 0100, so Any is true and All is false. For an empty query Any is false and All is true. The
	// cast flag and function flag tests behave alike.
	bool HasAllClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) == FlagsToCheck; }
	EClassFlags GetClassFlags() const { return ClassFlags; }
	bool HasAnyCastFlag(EClassCastFlags FlagToCheck) const { return !!(ClassCastFlags & FlagToCheck); }
	bool HasAllCastFlags(EClassCastFlags FlagsToCheck) const { return (ClassCastFlags & FlagsToCheck) == FlagsToCheck; }
	bool IsNative() const { return HasAnyClassFlags(CLASS_Native); }

	UObject* GetDefaultObject(bool bCreateIfNeeded = true) const;
	template<class T>
	T* GetDefaultObject() const
	{
		// T cannot be deduced from an empty argument list, so this calls the untyped overload
		// above, with creation allowed, and does not recurse.
		UObject* Object = GetDefaultObject();
		// Null is let through, but an object of another type stops here, before the static_cast
		// below would reinterpret it.
		check(!Object || Object->IsA(T::StaticClass()));
		return static_cast<T*>(Object);
	}
	FName GetDefaultObjectName() const;

	UFunction* FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper = EIncludeSuperFlag::IncludeSuper) const;
	void AddFunctionToFunctionMap(UFunction* Function, FName FuncName);
	void RemoveFunctionFromFunctionMap(UFunction* Function);
	void AddNativeFunction(const ANSICHAR* InName, FNativeFuncPtr InPointer);
	void AddNativeFunction(const WIDECHAR* InName, FNativeFuncPtr InPointer);
	void CreateLinkAndAddChildFunctionsToMap(const FClassFunctionLinkInfo* Functions, uint32 NumFunctions);

	// Keeps the pointer and copies nothing, so the info must live as long as the class; static
	// storage suits it.
	void SetCppTypeInfoStatic(const FCppClassTypeInfoStatic* InCppTypeInfoStatic) { CppTypeInfoStatic = InCppTypeInfoStatic; }
	const FCppClassTypeInfoStatic* GetCppTypeInfoStatic() const { return CppTypeInfoStatic; }
	bool ImplementsInterface(const UClass* SomeInterface) const { return false; }
	UClass* GetAuthoritativeClass() { return this; }

	// The class's name in C++, with its type letter ("UQV_SaveGame"); known for native classes.
	FString GetNativeName() const;
	void SetNativeName(const TCHAR* InNativeName) { NativeName = InNativeName; }
	FString GetPrefixCPP() const override;

	void Link(bool bRelinkExistingProperties) override;

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	// These two may reach the private CreateDefaultObject; other code obtains the default object
	// through GetDefaultObject.
	friend class FObjectInitializer;
	friend COREUOBJECT_API UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

	UObject* CreateDefaultObject();

	TMap<FName, UFunction*> FuncMap;
	const FCppClassTypeInfoStatic* CppTypeInfoStatic = nullptr;
	FString NativeName;
};

// A reflected function: its parameter record (parameters in order, then ReturnValue), its flags,
// and its body, either a native exec thunk or script code run by the script VM.
class COREUOBJECT_API UFunction : public UStruct
{
	DECLARE_CLASS(UFunction, UStruct, CLASS_Intrinsic, CASTCLASS_UFunction, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UFunction)
	static void StaticRegisterNativesUFunction() {}

	UFunction(const FObjectInitializer& ObjectInitializer);
	UFunction(const FObjectInitializer& ObjectInitializer, UFunction* InSuperFunction, EFunctionFlags InFunctionFlags = FUNC_None, SIZE_T ParamsSize = 0);

	EFunctionFlags FunctionFlags = FUNC_None;
	uint8 NumParms = 0;
	// Sixteen bits wide, so a parameter record can take at most 65535 bytes.
	uint16 ParmsSize = 0;
	// Starts at MAX_uint16 because 0 is a real offset: in a function without parameters, the
	// return value sits at the very start of the record.
	uint16 ReturnValueOffset = MAX_uint16;
	uint16 RPCId = 0;
	uint16 RPCResponseId = 0;
	FProperty* FirstPropertyToInit = nullptr;

	// Unchecked like UClass::GetSuperClass: it relies on a function's super struct being a
	// function.
	UFunction* GetSuperFunction() const { return static_cast<UFunction*>(GetSuperStruct()); }
	FProperty* GetReturnProperty() const;
	bool HasAnyFunctionFlags(EFunctionFlags FlagsToCheck) const { return !!(FunctionFlags & FlagsToCheck); }
	bool HasAllFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) == FlagsToCheck; }
	UClass* GetOuterUClass() const;
	// Does the same as GetOuterUClass, so it can return whatever that returns, null included.
	UClass* GetOuterUClassUnchecked() const { return GetOuterUClass(); }

	FNativeFuncPtr GetNativeFunc() const { return Func; }
	void SetNativeFunc(FNativeFuncPtr InFunc) { Func = InFunc; }
	void Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL);
	// Native functions take their thunk from the owner class's table; script functions run the VM.
	void Bind() override;
	void Link(bool bRelinkExistingProperties) override;
	bool IsSignatureCompatibleWith(const UFunction* OtherFunction) const;

private:
	// Null until Bind or SetNativeFunc supplies a thunk.
	FNativeFuncPtr Func = nullptr;
};

// The signature function of a dynamic delegate type.
class COREUOBJECT_API UDelegateFunction : public UFunction
{
	// Adds no data or behaviour and inherits the constructors of UFunction; its own class is what
	// lets IsA tell a delegate signature from a callable function.
	DECLARE_CLASS(UDelegateFunction, UFunction, CLASS_Intrinsic, CASTCLASS_UDelegateFunction, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UDelegateFunction)
	static void StaticRegisterNativesUDelegateFunction() {}

	using UFunction::UFunction;
};

// Each option has its own bit, so they combine: ErrorIfNotFound with CheckAuthoredName is 0x05.
enum class EGetByNameFlags
{
	None = 0,
	ErrorIfNotFound = 0x01,
	CaseSensitive = 0x02,
	CheckAuthoredName = 0x04,
};
// A scoped enumeration has no bitwise operators of its own; this supplies them.
UE_DECLARE_FLAG_OPERATORS(EGetByNameFlags)

// A reflected enumeration: its enumerators by name and value, plus the maximum entry the engine adds.
class COREUOBJECT_API UEnum : public UField
{
	DECLARE_CLASS(UEnum, UField, CLASS_Intrinsic, CASTCLASS_UEnum, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UEnum)
	static void StaticRegisterNativesUEnum() {}

	// How the enumeration is written in C++: a plain enum, a plain enum wrapped in a namespace, or
	// an enum class. SetEnums takes it because only the first form leaves enumerators unqualified.
	enum class ECppForm : uint8
	{
		Regular,
		Namespaced,
		EnumClass
	};

	UEnum(const FObjectInitializer& ObjectInitializer);

	FString CppType;

	// Names are registered as written ("Decorate") for plain enumerations and qualified
	// ("EOptions_UI::Video") otherwise; a maximum entry is added after the largest value.
	bool SetEnums(TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, EEnumFlags InFlags = EEnumFlags::None, bool bAddMaxKeyIfMissing = true);

	// Counts the added maximum entry too: three enumerators registered without a maximum give 4,
	// so a loop over every index also meets that entry.
	int32 NumEnums() const { return Names.Num(); }
	FName GetNameByIndex(int32 Index) const;
	int64 GetValueByIndex(int32 Index) const;
	FName GetNameByValue(int64 InValue) const;
	int32 GetIndexByName(FName InName, EGetByNameFlags Flags = EGetByNameFlags::None) const;
	int32 GetIndexByValue(int64 Value) const;
	int64 GetValueByName(FName InName, EGetByNameFlags Flags = EGetByNameFlags::None) const;
	// Accepts the short name ("Video") and the qualified one ("EOptions_UI::Video").
	int64 GetValueByNameString(const FString& SearchString, EGetByNameFlags Flags = EGetByNameFlags::None) const;
	// The short name, without the "Type::" part.
	FString GetNameStringByIndex(int32 InIndex) const;
	FString GetNameStringByValue(int64 InValue) const;
	// Gives the same text as GetNameStringByIndex; no separate authored name is stored.
	FString GetAuthoredNameStringByIndex(int32 InIndex) const { return GetNameStringByIndex(InIndex); }
	FString GetAuthoredNameStringByValue(int64 InValue) const { return GetNameStringByValue(InValue); }
	FText GetDisplayNameTextByIndex(int32 InIndex) const;
	FText GetDisplayNameTextByValue(int64 InValue) const;
	// Valid means found by lookup, not lying within a range: with only 0 and 5 registered, 3 is
	// not valid.
	bool IsValidEnumValue(int64 InValue) const { return GetIndexByValue(InValue) != INDEX_NONE; }
	bool IsValidEnumName(FName InName) const { return GetIndexByName(InName) != INDEX_NONE; }
	int64 GetMaxEnumValue() const;
	bool ContainsExistingMax() const;

	ECppForm GetCppForm() const { return CppForm; }
	EEnumFlags GetEnumFlags() const { return EnumFlags; }
	bool HasAnyEnumFlags(EEnumFlags InFlags) const { return !!(EnumFlags & InFlags); }
	FString GenerateEnumPrefix() const;
	FString GenerateFullEnumName(const TCHAR* InEnumName) const;

	// T must be a reflected enumeration, as StaticEnum<T>() supplies the names. The value is
	// widened to int64 because Names stores every value in that type, whatever the enumeration's
	// underlying type.
	template<typename T>
	static FString GetValueAsString(const T EnumeratorValue)
	{
		return StaticEnum<T>()->GetNameStringByValue(static_cast<int64>(EnumeratorValue));
	}
	template<typename T>
	static FText GetDisplayValueAsText(const T EnumeratorValue)
	{
		return StaticEnum<T>()->GetDisplayNameTextByValue(static_cast<int64>(EnumeratorValue));
	}

protected:
	// An array, not a map, because entries are addressed by position as well as by name and value;
	// the pair holds the registered name first, then the value.
	TArray<TPair<FName, int64>> Names;
	ECppForm CppForm = ECppForm::Regular;
	EEnumFlags EnumFlags = EEnumFlags::None;
};

struct FNameNativePtrPair
{
	const char* NameUTF8;
	FNativeFuncPtr Pointer;
};

// Has no state of its own. The constructor does the registering, so merely defining an object of
// this type is enough to add a function to a class.
struct COREUOBJECT_API FNativeFunctionRegistrar
{
	FNativeFunctionRegistrar(UClass* Class, const ANSICHAR* InName, FNativeFuncPtr InPointer)
	{
		RegisterFunction(Class, InName, InPointer);
	}
	static void RegisterFunction(UClass* Class, const ANSICHAR* InName, FNativeFuncPtr InPointer);
	static void RegisterFunction(UClass* Class, const WIDECHAR* InName, FNativeFuncPtr InPointer);
	// InArray arrives as a bare pointer, so its length has to be passed along and must not exceed
	// the real number of rows.
	static void RegisterFunctions(UClass* Class, const FNameNativePtrPair* InArray, int32 NumFunctions);
};

// Creates the class object of a native class once and runs its natives registration.
COREUOBJECT_API void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass, void (*RegisterNativeFunc)(),
	uint32 InSize, uint32 InAlignment, EClassFlags InClassFlags, EClassCastFlags InClassCastFlags, const TCHAR* InConfigName,
	UClass::ClassConstructorType InClassConstructor, UClass::ClassAddReferencedObjectsType InClassAddReferencedObjects,
	UClass::StaticClassFunctionType InSuperClassFn, UClass::StaticClassFunctionType InWithinClassFn);

// Needs no check before the cast, since the class asked is T's own. The result is const because
// the object is shared by all who ask for it.
template<class T>
const T* GetDefault()
{
	return static_cast<const T*>(T::StaticClass()->GetDefaultObject());
}

// Returns the same shared object as GetDefault, open to change: whatever is written through it
// shows up in later GetDefault calls for that class.
template<class T>
T* GetMutableDefault()
{
	return static_cast<T*>(T::StaticClass()->GetDefaultObject());
}

// Returns the default object of Class, which may derive from T; T only sets the type it is seen
// as. So values that a subclass overrides are the ones read here.
template<class T>
const T* GetDefault(UClass* Class)
{
	// Class must be non-null and a T, or the cast below would be wrong; the null test comes first
	// because IsChildOf is called on Class.
	check(Class && Class->IsChildOf(T::StaticClass()));
	return static_cast<const T*>(Class->GetDefaultObject());
}

template<class T>
T* GetMutableDefault(UClass* Class)
{
	// The same precondition as in the const version, and the object returned is likewise that of
	// Class, so edits do not reach the default object of T.
	check(Class && Class->IsChildOf(T::StaticClass()));
	return static_cast<T*>(Class->GetDefaultObject());
}

// Leaves a place to specialise for structs whose description does not come from StaticStruct<T>();
// by default it simply forwards there.
template<typename T>
struct TBaseStructure
{
	static UScriptStruct* Get() { return StaticStruct<T>(); }
};

// Properties come after the structs that own them.
#include "UObject/UnrealType.h"
