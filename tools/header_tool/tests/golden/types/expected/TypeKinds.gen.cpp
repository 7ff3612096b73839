// Reflection code written by the header tool from TypeKinds.h; changes here are lost when it runs again.

#include "UObject/GeneratedCppIncludes.h"
#include "TypeKinds.h"

// Silences deprecation warnings, because the tables below must name members even if they are
// marked deprecated. The enable macro at the end restores them.
PRAGMA_DISABLE_DEPRECATION_WARNINGS

// Cross-module references
UClass* Z_Construct_UClass_AActor_NoRegister();
UClass* Z_Construct_UClass_UClass_NoRegister();
// UObject is needed in two forms. The full constructor is listed as a dependency of UTypeKinds,
// whose superclass must exist first, while the NoRegister form only names the class for object
// properties.
UClass* Z_Construct_UClass_UObject();
UClass* Z_Construct_UClass_UObject_NoRegister();
UClass* Z_Construct_UClass_UTexture2D_NoRegister();
UClass* Z_Construct_UClass_UTypeKinds();
UClass* Z_Construct_UClass_UTypeKinds_NoRegister();
UEnum* Z_Construct_UEnum_Golden_ETypeFlags();
UEnum* Z_Construct_UEnum_Golden_ETypeNamespaced();
UEnum* Z_Construct_UEnum_Golden_ETypePlain();
UEnum* Z_Construct_UEnum_Golden_ETypeScoped();
// The delegate signatures are declared ahead because properties of UTypeKinds point at them and
// the package constructor lists them.
UFunction* Z_Construct_UDelegateFunction_Golden_OnTypeSignal__DelegateSignature();
UFunction* Z_Construct_UDelegateFunction_Golden_OnTypeValues__DelegateSignature();
UFunction* Z_Construct_UDelegateFunction_Golden_TypeFilter__DelegateSignature();
// Defined in Golden.init.gen.cpp. The parameter tables store its address as the outer, while the
// StaticEnum and StaticStruct functions call it directly.
UPackage* Z_Construct_UPackage__Script_Golden();
UScriptStruct* Z_Construct_UScriptStruct_FTypeBase();
UScriptStruct* Z_Construct_UScriptStruct_FTypeRow();
// Only the address of this constructor is stored, in the Location property, so FVector itself is
// not built while the tables are initialized.
UScriptStruct* Z_Construct_UScriptStruct_FVector();

// Begin Delegate FOnTypeSignal
struct Z_Construct_UDelegateFunction_Golden_OnTypeSignal__DelegateSignature_Statics
{
	// Grouping the tables in a struct gives each reflected item its own scope, so that names such
	// as FuncParams can be repeated for every delegate.
	static const UECodeGen_Private::FFunctionParams FuncParams;
};
// This delegate takes no parameters, so there is no property array and the parameter size is 0,
// which agrees with the wrapper passing nullptr. FUNC_MulticastDelegate marks that several
// listeners may be bound.
const UECodeGen_Private::FFunctionParams Z_Construct_UDelegateFunction_Golden_OnTypeSignal__DelegateSignature_Statics::FuncParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UPackage__Script_Golden,
	.SuperFunc = nullptr,
	.NameUTF8 = "OnTypeSignal__DelegateSignature",
	.PropertyArray = nullptr,
	.NumProperties = 0,
	.StructureSize = 0,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.FunctionFlags = (EFunctionFlags)(FUNC_MulticastDelegate | FUNC_Public | FUNC_Delegate),
};
// Builds the signature function on the first call and returns the same pointer from then on.
UFunction* Z_Construct_UDelegateFunction_Golden_OnTypeSignal__DelegateSignature()
{
	// The cache lives inside the function, because delegate signatures have no registration record
	// here, unlike the enums, structures and class further down.
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		// The address of the cache is passed, so the engine stores the new function there instead
		// of returning it.
		UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UDelegateFunction_Golden_OnTypeSignal__DelegateSignature_Statics::FuncParams);
	}
	return ReturnFunction;
}
// Broadcast() on the delegate type ends up here, and the call then goes through the script
// delegate to each bound listener.
void FOnTypeSignal_DelegateWrapper(const FMulticastScriptDelegate& OnTypeSignal)
{
	// With no arguments to pass, there is no parameter block to point at.
	OnTypeSignal.ProcessMulticastDelegate<UObject>(nullptr);
}
// End Delegate FOnTypeSignal

// Begin Delegate FOnTypeValues
struct _Script_Golden_eventOnTypeValues_Parms
{
	// Holds the arguments of one broadcast in declaration order. The property offsets below are
	// measured in this struct, so a change to its members must be matched in those tables.
	int32 Count;
	// The parameter is a const reference, but the block keeps its own string, so the listeners
	// read from storage that lasts for the whole broadcast.
	FString Text;
};
struct Z_Construct_UDelegateFunction_Golden_OnTypeValues__DelegateSignature_Statics
{
	static const UECodeGen_Private::FIntPropertyParams NewProp_Count;
	static const UECodeGen_Private::FStrPropertyParams NewProp_Text;
	// Pointers to the common base type let parameter records of different property types share one
	// array.
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static const UECodeGen_Private::FFunctionParams FuncParams;
};
// CPF_Parm marks the property as a function argument. Its offset is taken in the parameter struct,
// not in any object.
const UECodeGen_Private::FIntPropertyParams Z_Construct_UDelegateFunction_Golden_OnTypeValues__DelegateSignature_Statics::NewProp_Count = {
	.NameUTF8 = "Count",
	.PropertyFlags = CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Int,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(_Script_Golden_eventOnTypeValues_Parms, Count),
};
// CPF_ConstParm comes from the const in the delegate declaration. No out flag is set, so the
// string is described as input only.
const UECodeGen_Private::FStrPropertyParams Z_Construct_UDelegateFunction_Golden_OnTypeValues__DelegateSignature_Statics::NewProp_Text = {
	.NameUTF8 = "Text",
	.PropertyFlags = CPF_ConstParm | CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Str,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(_Script_Golden_eventOnTypeValues_Parms, Text),
};
// The entries follow the order of the delegate's arguments, Count and then Text, and must stay
// that way for the reflected signature to match the C++ one.
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UDelegateFunction_Golden_OnTypeValues__DelegateSignature_Statics::PropPointers[] = {
	&Z_Construct_UDelegateFunction_Golden_OnTypeValues__DelegateSignature_Statics::NewProp_Count,
	&Z_Construct_UDelegateFunction_Golden_OnTypeValues__DelegateSignature_Statics::NewProp_Text,
};
// The size is that of the parameter struct and the count is taken from the array, here 2, so both
// follow automatically when a parameter is added to the tables.
const UECodeGen_Private::FFunctionParams Z_Construct_UDelegateFunction_Golden_OnTypeValues__DelegateSignature_Statics::FuncParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UPackage__Script_Golden,
	.SuperFunc = nullptr,
	.NameUTF8 = "OnTypeValues__DelegateSignature",
	.PropertyArray = Z_Construct_UDelegateFunction_Golden_OnTypeValues__DelegateSignature_Statics::PropPointers,
	.NumProperties = UE_ARRAY_COUNT(Z_Construct_UDelegateFunction_Golden_OnTypeValues__DelegateSignature_Statics::PropPointers),
	.StructureSize = sizeof(_Script_Golden_eventOnTypeValues_Parms),
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.FunctionFlags = (EFunctionFlags)(FUNC_MulticastDelegate | FUNC_Public | FUNC_Delegate),
};
UFunction* Z_Construct_UDelegateFunction_Golden_OnTypeValues__DelegateSignature()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		// From here on the guard above fails, so the signature is constructed once however many
		// callers ask for it.
		UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UDelegateFunction_Golden_OnTypeValues__DelegateSignature_Statics::FuncParams);
	}
	return ReturnFunction;
}
// Packs the typed arguments into one block and passes its address, since the script delegate knows
// nothing of their C++ types.
void FOnTypeValues_DelegateWrapper(const FMulticastScriptDelegate& OnTypeValues, int32 Count, const FString& Text)
{
	_Script_Golden_eventOnTypeValues_Parms Parms;
	Parms.Count=Count;
	// This assignment copies the text, so the block owns its string and frees it when the wrapper
	// returns.
	Parms.Text=Text;
	// Both fields must be filled before this call, because listeners read them through the
	// pointer. All of them receive the same block.
	OnTypeValues.ProcessMulticastDelegate<UObject>(&Parms);
}
// End Delegate FOnTypeValues

// Begin Delegate FTypeFilter
struct _Script_Golden_eventTypeFilter_Parms
{
	// Arguments come first and the return value last, in the same order as the property pointers
	// below.
	UObject* Candidate;
	bool ReturnValue;

	// ReturnValue() sets the result to false before any callee writes to it. Candidate is not
	// initialized here, so the wrapper has to assign it.
	_Script_Golden_eventTypeFilter_Parms()
		: ReturnValue()
	{
	}
};
struct Z_Construct_UDelegateFunction_Golden_TypeFilter__DelegateSignature_Statics
{
	static const UECodeGen_Private::FObjectPropertyParams NewProp_Candidate;
	// Booleans are described by a setter instead of an offset, which works for plain bools and
	// bit-fields alike.
	static void NewProp_ReturnValue_SetBit(void* Obj);
	static const UECodeGen_Private::FBoolPropertyParams NewProp_ReturnValue;
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static const UECodeGen_Private::FFunctionParams FuncParams;
};
// The NoRegister form is enough to state which class the pointer accepts, and it avoids forcing
// the full construction of that class while the property is being described.
const UECodeGen_Private::FObjectPropertyParams Z_Construct_UDelegateFunction_Golden_TypeFilter__DelegateSignature_Statics::NewProp_Candidate = {
	.NameUTF8 = "Candidate",
	.PropertyFlags = CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Object,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(_Script_Golden_eventTypeFilter_Parms, Candidate),
	.ClassFunc = Z_Construct_UClass_UObject_NoRegister,
};
// The engine runs this on a zeroed scratch block of SizeOfOuter bytes and looks for the byte that
// changed. That is how it learns where the boolean is stored and which bits it uses.
UE_SETBIT_FUNCTION void Z_Construct_UDelegateFunction_Golden_TypeFilter__DelegateSignature_Statics::NewProp_ReturnValue_SetBit(void* Obj)
{
	((_Script_Golden_eventTypeFilter_Parms*)Obj)->ReturnValue = 1;
}
// No offset is given, because the setter reveals it. NativeBool says that this is a whole bool and
// not a bit-field, and the out and return flags mark it as the delegate's result.
const UECodeGen_Private::FBoolPropertyParams Z_Construct_UDelegateFunction_Golden_TypeFilter__DelegateSignature_Statics::NewProp_ReturnValue = {
	.NameUTF8 = "ReturnValue",
	.PropertyFlags = CPF_Parm | CPF_OutParm | CPF_ReturnParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Bool | UECodeGen_Private::EPropertyGenFlags::NativeBool,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.ElementSize = sizeof(bool),
	.SizeOfOuter = sizeof(_Script_Golden_eventTypeFilter_Parms),
	.SetBitFunc = &NewProp_ReturnValue_SetBit,
};
// The return value is described like a parameter and told apart by its CPF_ReturnParm flag.
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UDelegateFunction_Golden_TypeFilter__DelegateSignature_Statics::PropPointers[] = {
	&Z_Construct_UDelegateFunction_Golden_TypeFilter__DelegateSignature_Statics::NewProp_Candidate,
	&Z_Construct_UDelegateFunction_Golden_TypeFilter__DelegateSignature_Statics::NewProp_ReturnValue,
};
// Without FUNC_MulticastDelegate this is a single-cast delegate. That fits the return value, since
// a broadcast to many listeners would have no single result to give back.
const UECodeGen_Private::FFunctionParams Z_Construct_UDelegateFunction_Golden_TypeFilter__DelegateSignature_Statics::FuncParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UPackage__Script_Golden,
	.SuperFunc = nullptr,
	.NameUTF8 = "TypeFilter__DelegateSignature",
	.PropertyArray = Z_Construct_UDelegateFunction_Golden_TypeFilter__DelegateSignature_Statics::PropPointers,
	.NumProperties = UE_ARRAY_COUNT(Z_Construct_UDelegateFunction_Golden_TypeFilter__DelegateSignature_Statics::PropPointers),
	.StructureSize = sizeof(_Script_Golden_eventTypeFilter_Parms),
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.FunctionFlags = (EFunctionFlags)(FUNC_Public | FUNC_Delegate),
};
// Follows the same build-once pattern as the two multicast signatures above.
UFunction* Z_Construct_UDelegateFunction_Golden_TypeFilter__DelegateSignature()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UDelegateFunction_Golden_TypeFilter__DelegateSignature_Statics::FuncParams);
	}
	return ReturnFunction;
}
// Execute() on the delegate type ends up here. The same block carries the argument in and the
// result out.
bool FTypeFilter_DelegateWrapper(const FScriptDelegate& TypeFilter, UObject* Candidate)
{
	// The constructor of the block has already set the result to false at this point.
	_Script_Golden_eventTypeFilter_Parms Parms;
	Parms.Candidate=Candidate;
	TypeFilter.ProcessDelegate<UObject>(&Parms);
	// Must be read after ProcessDelegate, because the bound function writes its result into the
	// block during that call.
	return Parms.ReturnValue;
}
// End Delegate FTypeFilter

// Begin Enum ETypeScoped
static FEnumRegistrationInfo Z_Registration_Info_UEnum_ETypeScoped;
// The registration record has two slots. This function fills OuterSingleton by way of
// GetStaticEnum, while the Z_Construct function it passes along fills InnerSingleton.
static UEnum* ETypeScoped_StaticEnum()
{
	if (!Z_Registration_Info_UEnum_ETypeScoped.OuterSingleton)
	{
		// The package function is called here, not just passed, so the outer package exists before
		// the enum is requested. The enum constructor is passed as a pointer and is left for
		// GetStaticEnum to run.
		Z_Registration_Info_UEnum_ETypeScoped.OuterSingleton = GetStaticEnum(Z_Construct_UEnum_Golden_ETypeScoped, (UObject*)Z_Construct_UPackage__Script_Golden(), TEXT("ETypeScoped"));
	}
	return Z_Registration_Info_UEnum_ETypeScoped.OuterSingleton;
}
// Lets templated code get the reflected enum from the C++ type alone, sharing the cache of the
// function above.
template<> UEnum* StaticEnum<ETypeScoped>()
{
	return ETypeScoped_StaticEnum();
}
struct Z_Construct_UEnum_Golden_ETypeScoped_Statics
{
	// Names carry the enum's prefix because the enumerators of an enum class are scoped. Each
	// value is widened to int64 so that enums of any underlying type fit one table; here Alpha is
	// 0 and Beta is 1.
	static constexpr UECodeGen_Private::FEnumeratorParam Enumerators[] = {
		{ "ETypeScoped::Alpha", (int64)ETypeScoped::Alpha },
		{ "ETypeScoped::Beta", (int64)ETypeScoped::Beta },
	};
	static const UECodeGen_Private::FEnumParams EnumParams;
};
// CppForm records how the enum was declared, which tells the engine how its enumerator names are
// qualified. DisplayNameFunc is null, so no custom function supplies display names.
const UECodeGen_Private::FEnumParams Z_Construct_UEnum_Golden_ETypeScoped_Statics::EnumParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UPackage__Script_Golden,
	.DisplayNameFunc = nullptr,
	.NameUTF8 = "ETypeScoped",
	.CppTypeUTF8 = "ETypeScoped",
	.EnumeratorParams = Z_Construct_UEnum_Golden_ETypeScoped_Statics::Enumerators,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.NumEnumerators = UE_ARRAY_COUNT(Z_Construct_UEnum_Golden_ETypeScoped_Statics::Enumerators),
	.EnumFlags = EEnumFlags::None,
	.CppForm = (uint8)UEnum::ECppForm::EnumClass,
};
// Does the actual construction and caches it in InnerSingleton. Code that needs the enum as a
// property type points here, as the Modes and Scoped properties do.
UEnum* Z_Construct_UEnum_Golden_ETypeScoped()
{
	if (!Z_Registration_Info_UEnum_ETypeScoped.InnerSingleton)
	{
		UECodeGen_Private::ConstructUEnum(Z_Registration_Info_UEnum_ETypeScoped.InnerSingleton, Z_Construct_UEnum_Golden_ETypeScoped_Statics::EnumParams);
	}
	return Z_Registration_Info_UEnum_ETypeScoped.InnerSingleton;
}
// End Enum ETypeScoped

// Begin Enum ETypePlain
static FEnumRegistrationInfo Z_Registration_Info_UEnum_ETypePlain;
// Has its own registration record, so building one enum has no effect on the cached state of the
// others.
static UEnum* ETypePlain_StaticEnum()
{
	if (!Z_Registration_Info_UEnum_ETypePlain.OuterSingleton)
	{
		Z_Registration_Info_UEnum_ETypePlain.OuterSingleton = GetStaticEnum(Z_Construct_UEnum_Golden_ETypePlain, (UObject*)Z_Construct_UPackage__Script_Golden(), TEXT("ETypePlain"));
	}
	return Z_Registration_Info_UEnum_ETypePlain.OuterSingleton;
}
template<> UEnum* StaticEnum<ETypePlain>()
{
	return ETypePlain_StaticEnum();
}
struct Z_Construct_UEnum_Golden_ETypePlain_Statics
{
	// These names have no prefix, because a plain enum places its enumerators in the surrounding
	// scope. The values are 1 and, from the shift in the header, 2.
	static constexpr UECodeGen_Private::FEnumeratorParam Enumerators[] = {
		{ "TP_One", (int64)ETypePlain::TP_One },
		{ "TP_Two", (int64)ETypePlain::TP_Two },
	};
	static const UECodeGen_Private::FEnumParams EnumParams;
};
// ECppForm::Regular goes with the unprefixed names above; the two must agree for name lookups to
// work.
const UECodeGen_Private::FEnumParams Z_Construct_UEnum_Golden_ETypePlain_Statics::EnumParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UPackage__Script_Golden,
	.DisplayNameFunc = nullptr,
	.NameUTF8 = "ETypePlain",
	.CppTypeUTF8 = "ETypePlain",
	.EnumeratorParams = Z_Construct_UEnum_Golden_ETypePlain_Statics::Enumerators,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.NumEnumerators = UE_ARRAY_COUNT(Z_Construct_UEnum_Golden_ETypePlain_Statics::Enumerators),
	.EnumFlags = EEnumFlags::None,
	.CppForm = (uint8)UEnum::ECppForm::Regular,
};
// The guard tests InnerSingleton and not OuterSingleton, so this function can be called directly,
// before or after ETypePlain_StaticEnum.
UEnum* Z_Construct_UEnum_Golden_ETypePlain()
{
	if (!Z_Registration_Info_UEnum_ETypePlain.InnerSingleton)
	{
		UECodeGen_Private::ConstructUEnum(Z_Registration_Info_UEnum_ETypePlain.InnerSingleton, Z_Construct_UEnum_Golden_ETypePlain_Statics::EnumParams);
	}
	return Z_Registration_Info_UEnum_ETypePlain.InnerSingleton;
}
// End Enum ETypePlain

// Begin Enum ETypeNamespaced
static FEnumRegistrationInfo Z_Registration_Info_UEnum_ETypeNamespaced;
static UEnum* ETypeNamespaced_StaticEnum()
{
	if (!Z_Registration_Info_UEnum_ETypeNamespaced.OuterSingleton)
	{
		Z_Registration_Info_UEnum_ETypeNamespaced.OuterSingleton = GetStaticEnum(Z_Construct_UEnum_Golden_ETypeNamespaced, (UObject*)Z_Construct_UPackage__Script_Golden(), TEXT("ETypeNamespaced"));
	}
	return Z_Registration_Info_UEnum_ETypeNamespaced.OuterSingleton;
}
// Specialized on the inner Type, because ETypeNamespaced is a namespace and cannot be a template
// argument.
template<> UEnum* StaticEnum<ETypeNamespaced::Type>()
{
	return ETypeNamespaced_StaticEnum();
}
struct Z_Construct_UEnum_Golden_ETypeNamespaced_Statics
{
	// The names use the namespace as prefix and leave out Type, which is also how C++ code refers
	// to them. Low is 0 and High is 1.
	static constexpr UECodeGen_Private::FEnumeratorParam Enumerators[] = {
		{ "ETypeNamespaced::Low", (int64)ETypeNamespaced::Low },
		{ "ETypeNamespaced::High", (int64)ETypeNamespaced::High },
	};
	static const UECodeGen_Private::FEnumParams EnumParams;
};
// The reflected name and the C++ type differ in this case. The first is the namespace, while the
// second has to be the spelling that C++ accepts for a variable.
const UECodeGen_Private::FEnumParams Z_Construct_UEnum_Golden_ETypeNamespaced_Statics::EnumParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UPackage__Script_Golden,
	.DisplayNameFunc = nullptr,
	.NameUTF8 = "ETypeNamespaced",
	.CppTypeUTF8 = "ETypeNamespaced::Type",
	.EnumeratorParams = Z_Construct_UEnum_Golden_ETypeNamespaced_Statics::Enumerators,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.NumEnumerators = UE_ARRAY_COUNT(Z_Construct_UEnum_Golden_ETypeNamespaced_Statics::Enumerators),
	.EnumFlags = EEnumFlags::None,
	.CppForm = (uint8)UEnum::ECppForm::Namespaced,
};
// The Level property of FTypeRow points at this function to give its byte an enum meaning.
UEnum* Z_Construct_UEnum_Golden_ETypeNamespaced()
{
	if (!Z_Registration_Info_UEnum_ETypeNamespaced.InnerSingleton)
	{
		UECodeGen_Private::ConstructUEnum(Z_Registration_Info_UEnum_ETypeNamespaced.InnerSingleton, Z_Construct_UEnum_Golden_ETypeNamespaced_Statics::EnumParams);
	}
	return Z_Registration_Info_UEnum_ETypeNamespaced.InnerSingleton;
}
// End Enum ETypeNamespaced

// Begin Enum ETypeFlags
static FEnumRegistrationInfo Z_Registration_Info_UEnum_ETypeFlags;
static UEnum* ETypeFlags_StaticEnum()
{
	if (!Z_Registration_Info_UEnum_ETypeFlags.OuterSingleton)
	{
		Z_Registration_Info_UEnum_ETypeFlags.OuterSingleton = GetStaticEnum(Z_Construct_UEnum_Golden_ETypeFlags, (UObject*)Z_Construct_UPackage__Script_Golden(), TEXT("ETypeFlags"));
	}
	return Z_Registration_Info_UEnum_ETypeFlags.OuterSingleton;
}
template<> UEnum* StaticEnum<ETypeFlags>()
{
	return ETypeFlags_StaticEnum();
}
struct Z_Construct_UEnum_Golden_ETypeFlags_Statics
{
	// Bit is stored as its final value 8, from 1 << 3, and not as a bit position. None is 0.
	static constexpr UECodeGen_Private::FEnumeratorParam Enumerators[] = {
		{ "ETypeFlags::None", (int64)ETypeFlags::None },
		{ "ETypeFlags::Bit", (int64)ETypeFlags::Bit },
	};
	static const UECodeGen_Private::FEnumParams EnumParams;
};
// EEnumFlags::Flags comes from UENUM(Flags) and marks the values as bits that may be combined. The
// form is still EnumClass, since being a flag set does not change how the enum is declared.
const UECodeGen_Private::FEnumParams Z_Construct_UEnum_Golden_ETypeFlags_Statics::EnumParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UPackage__Script_Golden,
	.DisplayNameFunc = nullptr,
	.NameUTF8 = "ETypeFlags",
	.CppTypeUTF8 = "ETypeFlags",
	.EnumeratorParams = Z_Construct_UEnum_Golden_ETypeFlags_Statics::Enumerators,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.NumEnumerators = UE_ARRAY_COUNT(Z_Construct_UEnum_Golden_ETypeFlags_Statics::Enumerators),
	.EnumFlags = EEnumFlags::Flags,
	.CppForm = (uint8)UEnum::ECppForm::EnumClass,
};
// The uint16 underlying type does not appear in the parameters, as the enumerator table holds
// int64 values.
UEnum* Z_Construct_UEnum_Golden_ETypeFlags()
{
	if (!Z_Registration_Info_UEnum_ETypeFlags.InnerSingleton)
	{
		UECodeGen_Private::ConstructUEnum(Z_Registration_Info_UEnum_ETypeFlags.InnerSingleton, Z_Construct_UEnum_Golden_ETypeFlags_Statics::EnumParams);
	}
	return Z_Registration_Info_UEnum_ETypeFlags.InnerSingleton;
}
// End Enum ETypeFlags

// Begin ScriptStruct FTypeBase
static FStructRegistrationInfo Z_Registration_Info_UScriptStruct_TypeBase;
// The declaration of this member comes from GENERATED_BODY() in the header. It keeps the same
// two-slot record as the enums, with OuterSingleton filled here and InnerSingleton by the
// constructor function.
class UScriptStruct* FTypeBase::StaticStruct()
{
	if (!Z_Registration_Info_UScriptStruct_TypeBase.OuterSingleton)
	{
		// The reflected name drops the F prefix. The same short name stands in the structure
		// parameters and in the registration table, and all three have to agree.
		Z_Registration_Info_UScriptStruct_TypeBase.OuterSingleton = GetStaticStruct(Z_Construct_UScriptStruct_FTypeBase, (UObject*)Z_Construct_UPackage__Script_Golden(), TEXT("TypeBase"));
	}
	return Z_Registration_Info_UScriptStruct_TypeBase.OuterSingleton;
}
// Gives templated code access by type and forwards to the member function, so there is a single
// cache.
template<> UScriptStruct* StaticStruct<FTypeBase>()
{
	return FTypeBase::StaticStruct();
}
struct Z_Construct_UScriptStruct_FTypeBase_Statics
{
	// Allocates a helper that lets the engine construct, copy and destroy FTypeBase values without
	// knowing the C++ type. Ownership passes to the caller, since nothing here keeps the pointer.
	static void* NewStructOps()
	{
		// The cast to the interface comes before the conversion to void*, so the receiver can cast
		// back to ICppStructOps and get a correct pointer.
		return (UScriptStruct::ICppStructOps*)new UScriptStruct::TCppStructOps<FTypeBase>();
	}
	static const UECodeGen_Private::FStructParams StructParams;
};
// There are no reflected properties, yet the size covers more than an empty struct because the
// virtual destructor adds a hidden table pointer. STRUCT_RequiredAPI reflects the GOLDEN_API
// export macro in the header.
const UECodeGen_Private::FStructParams Z_Construct_UScriptStruct_FTypeBase_Statics::StructParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UPackage__Script_Golden,
	.SuperFunc = nullptr,
	.StructOpsFunc = &Z_Construct_UScriptStruct_FTypeBase_Statics::NewStructOps,
	.NameUTF8 = "TypeBase",
	.PropertyArray = nullptr,
	.NumProperties = 0,
	.SizeOf = sizeof(FTypeBase),
	.AlignOf = alignof(FTypeBase),
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.StructFlags = EStructFlags(STRUCT_Native | STRUCT_RequiredAPI),
};
// Also serves as the SuperFunc of FTypeRow, so building the derived structure can bring in this
// one first.
UScriptStruct* Z_Construct_UScriptStruct_FTypeBase()
{
	if (!Z_Registration_Info_UScriptStruct_TypeBase.InnerSingleton)
	{
		UECodeGen_Private::ConstructUScriptStruct(Z_Registration_Info_UScriptStruct_TypeBase.InnerSingleton, Z_Construct_UScriptStruct_FTypeBase_Statics::StructParams);
	}
	return Z_Registration_Info_UScriptStruct_TypeBase.InnerSingleton;
}
// End ScriptStruct FTypeBase

// Begin ScriptStruct FTypeRow
static FStructRegistrationInfo Z_Registration_Info_UScriptStruct_TypeRow;
// Works like the version for FTypeBase but has a separate record, so each structure is cached by
// itself.
class UScriptStruct* FTypeRow::StaticStruct()
{
	if (!Z_Registration_Info_UScriptStruct_TypeRow.OuterSingleton)
	{
		Z_Registration_Info_UScriptStruct_TypeRow.OuterSingleton = GetStaticStruct(Z_Construct_UScriptStruct_FTypeRow, (UObject*)Z_Construct_UPackage__Script_Golden(), TEXT("TypeRow"));
	}
	return Z_Registration_Info_UScriptStruct_TypeRow.OuterSingleton;
}
template<> UScriptStruct* StaticStruct<FTypeRow>()
{
	return FTypeRow::StaticStruct();
}
struct Z_Construct_UScriptStruct_FTypeRow_Statics
{
	// A separate helper is needed for this type, because copying and destroying a row has to
	// handle its name, array and map members.
	static void* NewStructOps()
	{
		return (UScriptStruct::ICppStructOps*)new UScriptStruct::TCppStructOps<FTypeRow>();
	}
	static const UECodeGen_Private::FNamePropertyParams NewProp_Name;
	static const UECodeGen_Private::FSoftObjectPropertyParams NewProp_Icon;
	// Three records describe the one member Modes: the byte that stores an element, the enum
	// element, and the array around it.
	static const UECodeGen_Private::FBytePropertyParams NewProp_Modes_Inner_Underlying;
	static const UECodeGen_Private::FEnumPropertyParams NewProp_Modes_Inner;
	static const UECodeGen_Private::FArrayPropertyParams NewProp_Modes;
	// The map also takes three records: one for the value, one for the key, and one for the map
	// itself.
	static const UECodeGen_Private::FClassPropertyParams NewProp_Classes_ValueProp;
	static const UECodeGen_Private::FStrPropertyParams NewProp_Classes_Key_KeyProp;
	static const UECodeGen_Private::FMapPropertyParams NewProp_Classes;
	static const UECodeGen_Private::FBytePropertyParams NewProp_Level;
	static const UECodeGen_Private::FStructPropertyParams NewProp_Location;
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static const UECodeGen_Private::FStructParams StructParams;
};
// The flags translate the specifiers in the header. EditAnywhere gives CPF_Edit, SaveGame gives
// CPF_SaveGame, and BlueprintReadWrite gives CPF_BlueprintVisible without the read-only flag.
const UECodeGen_Private::FNamePropertyParams Z_Construct_UScriptStruct_FTypeRow_Statics::NewProp_Name = {
	.NameUTF8 = "Name",
	.PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_SaveGame | CPF_NativeAccessSpecifierPublic,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Name,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(FTypeRow, Name),
};
// BlueprintReadOnly sets both the visible and the read-only flag, and ExposeOnSpawn comes from the
// metadata. ClassFunc limits the soft reference to textures, and the wrapper flag records that the
// member is a template and not a raw pointer.
const UECodeGen_Private::FSoftObjectPropertyParams Z_Construct_UScriptStruct_FTypeRow_Statics::NewProp_Icon = {
	.NameUTF8 = "Icon",
	.PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_ExposeOnSpawn | CPF_UObjectWrapper | CPF_NativeAccessSpecifierPublic,
	.Flags = UECodeGen_Private::EPropertyGenFlags::SoftObject,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(FTypeRow, Icon),
	.ClassFunc = Z_Construct_UClass_UTexture2D_NoRegister,
};
// Describes the uint8 that stores each ETypeScoped value. EnumFunc is null because the enum
// property that owns this one already supplies the meaning.
const UECodeGen_Private::FBytePropertyParams Z_Construct_UScriptStruct_FTypeRow_Statics::NewProp_Modes_Inner_Underlying = {
	.NameUTF8 = "UnderlyingType",
	.PropertyFlags = CPF_None,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Byte,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = 0,
	.EnumFunc = nullptr,
};
// An array element has no fixed place in FTypeRow, so its offset is 0, the start of the element,
// and not a STRUCT_OFFSET.
const UECodeGen_Private::FEnumPropertyParams Z_Construct_UScriptStruct_FTypeRow_Statics::NewProp_Modes_Inner = {
	.NameUTF8 = "Modes",
	.PropertyFlags = CPF_None,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Enum,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = 0,
	.EnumFunc = Z_Construct_UEnum_Golden_ETypeScoped,
};
// Only the array itself has an offset in the struct. ArrayOps is generated from the member's own
// type, so the engine can resize the array while C++ still knows the element type.
const UECodeGen_Private::FArrayPropertyParams Z_Construct_UScriptStruct_FTypeRow_Statics::NewProp_Modes = {
	.NameUTF8 = "Modes",
	.PropertyFlags = CPF_NativeAccessSpecifierPublic,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Array,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(FTypeRow, Modes),
	.ArrayOps = &UECodeGen_Private::TScriptArrayOps<decltype(FTypeRow::Modes)>::Ops,
};
// Two classes are named because TSubclassOf holds a pointer to a class: ClassFunc gives the type
// of the pointed-to object, UClass, and MetaClassFunc the base it must derive from, AActor.
const UECodeGen_Private::FClassPropertyParams Z_Construct_UScriptStruct_FTypeRow_Statics::NewProp_Classes_ValueProp = {
	.NameUTF8 = "Classes",
	.PropertyFlags = CPF_UObjectWrapper,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Class,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = 0,
	.ClassFunc = Z_Construct_UClass_UClass_NoRegister,
	.MetaClassFunc = Z_Construct_UClass_AActor_NoRegister,
};
// The key gets a name of its own, Classes_Key, because the value already uses the name of the
// member.
const UECodeGen_Private::FStrPropertyParams Z_Construct_UScriptStruct_FTypeRow_Statics::NewProp_Classes_Key_KeyProp = {
	.NameUTF8 = "Classes_Key",
	.PropertyFlags = CPF_None,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Str,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = 0,
};
// MapOps is taken from the type of the member, so it follows the key and value types if they
// change in the header and the tool is run again.
const UECodeGen_Private::FMapPropertyParams Z_Construct_UScriptStruct_FTypeRow_Statics::NewProp_Classes = {
	.NameUTF8 = "Classes",
	.PropertyFlags = CPF_NativeAccessSpecifierPublic,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Map,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(FTypeRow, Classes),
	.MapOps = &UECodeGen_Private::TScriptMapOps<decltype(FTypeRow::Classes)>::Ops,
};
// TEnumAsByte becomes a byte property that carries an enum. It needs one record, whereas the enum
// class elements in Modes need an enum property and a separate underlying byte.
const UECodeGen_Private::FBytePropertyParams Z_Construct_UScriptStruct_FTypeRow_Statics::NewProp_Level = {
	.NameUTF8 = "Level",
	.PropertyFlags = CPF_NativeAccessSpecifierPublic,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Byte,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(FTypeRow, Level),
	.EnumFunc = Z_Construct_UEnum_Golden_ETypeNamespaced,
};
// ScriptStructFunc supplies the reflected type of the nested value. It is stored as a function so
// that it can be called later, when the property is constructed.
const UECodeGen_Private::FStructPropertyParams Z_Construct_UScriptStruct_FTypeRow_Statics::NewProp_Location = {
	.NameUTF8 = "Location",
	.PropertyFlags = CPF_NativeAccessSpecifierPublic,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Struct,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(FTypeRow, Location),
	.ScriptStructFunc = Z_Construct_UScriptStruct_FVector,
};
// Inner records must stand directly before their container, because the engine reads the array
// from the end and takes the parts of a container right after it. For Modes it meets the array,
// then the enum element, then the byte. This makes ten entries for six members.
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UScriptStruct_FTypeRow_Statics::PropPointers[] = {
	&Z_Construct_UScriptStruct_FTypeRow_Statics::NewProp_Name,
	&Z_Construct_UScriptStruct_FTypeRow_Statics::NewProp_Icon,
	&Z_Construct_UScriptStruct_FTypeRow_Statics::NewProp_Modes_Inner_Underlying,
	&Z_Construct_UScriptStruct_FTypeRow_Statics::NewProp_Modes_Inner,
	&Z_Construct_UScriptStruct_FTypeRow_Statics::NewProp_Modes,
	&Z_Construct_UScriptStruct_FTypeRow_Statics::NewProp_Classes_ValueProp,
	&Z_Construct_UScriptStruct_FTypeRow_Statics::NewProp_Classes_Key_KeyProp,
	&Z_Construct_UScriptStruct_FTypeRow_Statics::NewProp_Classes,
	&Z_Construct_UScriptStruct_FTypeRow_Statics::NewProp_Level,
	&Z_Construct_UScriptStruct_FTypeRow_Statics::NewProp_Location,
};
// SuperFunc links the row to FTypeBase, so the base properties are inherited and not repeated
// here. NumProperties is 10, as it counts inner records too. No API flag is set, since the header
// gives this structure no export macro.
const UECodeGen_Private::FStructParams Z_Construct_UScriptStruct_FTypeRow_Statics::StructParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UPackage__Script_Golden,
	.SuperFunc = Z_Construct_UScriptStruct_FTypeBase,
	.StructOpsFunc = &Z_Construct_UScriptStruct_FTypeRow_Statics::NewStructOps,
	.NameUTF8 = "TypeRow",
	.PropertyArray = Z_Construct_UScriptStruct_FTypeRow_Statics::PropPointers,
	.NumProperties = UE_ARRAY_COUNT(Z_Construct_UScriptStruct_FTypeRow_Statics::PropPointers),
	.SizeOf = sizeof(FTypeRow),
	.AlignOf = alignof(FTypeRow),
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.StructFlags = EStructFlags(STRUCT_Native),
};
// Name, size, properties and base all come from StructParams, so this function needs only the slot
// that receives the result.
UScriptStruct* Z_Construct_UScriptStruct_FTypeRow()
{
	if (!Z_Registration_Info_UScriptStruct_TypeRow.InnerSingleton)
	{
		UECodeGen_Private::ConstructUScriptStruct(Z_Registration_Info_UScriptStruct_TypeRow.InnerSingleton, Z_Construct_UScriptStruct_FTypeRow_Statics::StructParams);
	}
	return Z_Registration_Info_UScriptStruct_TypeRow.InnerSingleton;
}
// End ScriptStruct FTypeRow

// Begin Class UTypeKinds
void UTypeKinds::StaticRegisterNativesUTypeKinds()
{
}
// Defines the class accessor behind StaticClass() and the record
// Z_Registration_Info_UClass_UTypeKinds, which is used further down. It therefore has to come
// before the class constructor and the registration table.
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UTypeKinds);
// Gives other code the class object without asking for its properties and dependencies to be
// built, which helps classes refer to each other without endless recursion.
UClass* Z_Construct_UClass_UTypeKinds_NoRegister()
{
	return UTypeKinds::StaticClass();
}
struct Z_Construct_UClass_UTypeKinds_Statics
{
	static const UECodeGen_Private::FMulticastDelegatePropertyParams NewProp_OnSignal;
	static const UECodeGen_Private::FDelegatePropertyParams NewProp_Filter;
	static const UECodeGen_Private::FObjectPropertyParams NewProp_Parts_Inner;
	static const UECodeGen_Private::FArrayPropertyParams NewProp_Parts;
	static const UECodeGen_Private::FWeakObjectPropertyParams NewProp_Owner;
	static const UECodeGen_Private::FFloatPropertyParams NewProp_Scale;
	// Each bit-field has a setter of its own, because one setter can reveal the place of only one
	// bit.
	static void NewProp_bBitA_SetBit(void* Obj);
	static const UECodeGen_Private::FBoolPropertyParams NewProp_bBitA;
	static void NewProp_bBitB_SetBit(void* Obj);
	static const UECodeGen_Private::FBoolPropertyParams NewProp_bBitB;
	static const UECodeGen_Private::FIntPropertyParams NewProp_Slots;
	// An enum class member takes two records, the byte that stores it and the enum that gives it
	// meaning.
	static const UECodeGen_Private::FBytePropertyParams NewProp_Scoped_Underlying;
	static const UECodeGen_Private::FEnumPropertyParams NewProp_Scoped;
	static const UECodeGen_Private::FSoftClassPropertyParams NewProp_SoftClass;
	static const UECodeGen_Private::FClassPropertyParams NewProp_AnyClass;
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static UObject* (*const DependentSingletons[])();
	// Computed at compile time from the C++ type, so it reports whether the class has pure virtual
	// functions, apart from the Abstract specifier in the header.
	static constexpr FCppClassTypeInfoStatic StaticCppClassTypeInfo = { TCppClassTypeTraits<UTypeKinds>::IsAbstract };
	static const UECodeGen_Private::FClassParams ClassParams;
};
// BlueprintAssignable becomes a flag, and SignatureFunctionFunc ties the member to the
// parameterless signature above. The inline kind means that the listener list is stored in the
// object itself.
const UECodeGen_Private::FMulticastDelegatePropertyParams Z_Construct_UClass_UTypeKinds_Statics::NewProp_OnSignal = {
	.NameUTF8 = "OnSignal",
	.PropertyFlags = CPF_BlueprintAssignable | CPF_NativeAccessSpecifierPublic,
	.Flags = UECodeGen_Private::EPropertyGenFlags::InlineMulticastDelegate,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(UTypeKinds, OnSignal),
	.SignatureFunctionFunc = Z_Construct_UDelegateFunction_Golden_OnTypeSignal__DelegateSignature,
};
// A single-cast delegate uses a different property kind from OnSignal, though it is linked to its
// signature in the same way.
const UECodeGen_Private::FDelegatePropertyParams Z_Construct_UClass_UTypeKinds_Statics::NewProp_Filter = {
	.NameUTF8 = "Filter",
	.PropertyFlags = CPF_NativeAccessSpecifierPublic,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Delegate,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(UTypeKinds, Filter),
	.SignatureFunctionFunc = Z_Construct_UDelegateFunction_Golden_TypeFilter__DelegateSignature,
};
// The Instanced specifier puts its flags on the element, since the elements are the owned objects.
// ObjectPtr records that the pointers are TObjectPtr and not raw.
const UECodeGen_Private::FObjectPropertyParams Z_Construct_UClass_UTypeKinds_Statics::NewProp_Parts_Inner = {
	.NameUTF8 = "Parts",
	.PropertyFlags = CPF_ExportObject | CPF_InstancedReference | CPF_PersistentInstance,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Object | UECodeGen_Private::EPropertyGenFlags::ObjectPtr,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = 0,
	.ClassFunc = Z_Construct_UClass_UObject_NoRegister,
};
// VisibleAnywhere becomes CPF_Edit with CPF_EditConst: shown in the editor but not changeable
// there. CPF_ContainsInstancedReference tells the engine to look inside the array for instanced
// objects.
const UECodeGen_Private::FArrayPropertyParams Z_Construct_UClass_UTypeKinds_Statics::NewProp_Parts = {
	.NameUTF8 = "Parts",
	.PropertyFlags = CPF_Edit | CPF_EditConst | CPF_ContainsInstancedReference | CPF_NativeAccessSpecifierPublic,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Array,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(UTypeKinds, Parts),
	.ArrayOps = &UECodeGen_Private::TScriptArrayOps<decltype(UTypeKinds::Parts)>::Ops,
};
// Transient keeps the reference out of saved data and DuplicateTransient resets it in copies. A
// weak reference does not keep the actor alive.
const UECodeGen_Private::FWeakObjectPropertyParams Z_Construct_UClass_UTypeKinds_Statics::NewProp_Owner = {
	.NameUTF8 = "Owner",
	.PropertyFlags = CPF_Transient | CPF_DuplicateTransient | CPF_UObjectWrapper | CPF_NativeAccessSpecifierPublic,
	.Flags = UECodeGen_Private::EPropertyGenFlags::WeakObject,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(UTypeKinds, Owner),
	.ClassFunc = Z_Construct_UClass_AActor_NoRegister,
};
// Both config flags are set: the value is read from configuration, and the global form uses the
// one from the base class for subclasses too.
const UECodeGen_Private::FFloatPropertyParams Z_Construct_UClass_UTypeKinds_Statics::NewProp_Scale = {
	.NameUTF8 = "Scale",
	.PropertyFlags = CPF_Config | CPF_GlobalConfig | CPF_NativeAccessSpecifierPublic,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Float,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(UTypeKinds, Scale),
};
// Setting the field by name lets the C++ compiler work out the byte and the mask, so the tables
// need no knowledge of how bit-fields are laid out.
UE_SETBIT_FUNCTION void Z_Construct_UClass_UTypeKinds_Statics::NewProp_bBitA_SetBit(void* Obj)
{
	((UTypeKinds*)Obj)->bBitA = 1;
}
// NativeBool is absent because this is one bit inside an integer. ElementSize is that of the
// declared uint8, which is 1 byte, and SizeOfOuter tells the engine how large a scratch object the
// setter needs.
const UECodeGen_Private::FBoolPropertyParams Z_Construct_UClass_UTypeKinds_Statics::NewProp_bBitA = {
	.NameUTF8 = "bBitA",
	.PropertyFlags = CPF_NativeAccessSpecifierPublic,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Bool,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.ElementSize = sizeof(uint8),
	.SizeOfOuter = sizeof(UTypeKinds),
	.SetBitFunc = &NewProp_bBitA_SetBit,
};
// Writes one bit and leaves its neighbours alone, which is what lets the engine derive an exact
// mask.
UE_SETBIT_FUNCTION void Z_Construct_UClass_UTypeKinds_Statics::NewProp_bBitB_SetBit(void* Obj)
{
	((UTypeKinds*)Obj)->bBitB = 1;
}
// Declared as uint32, so the element size is 4 bytes, although the field still uses a single bit.
const UECodeGen_Private::FBoolPropertyParams Z_Construct_UClass_UTypeKinds_Statics::NewProp_bBitB = {
	.NameUTF8 = "bBitB",
	.PropertyFlags = CPF_NativeAccessSpecifierPublic,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Bool,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.ElementSize = sizeof(uint32),
	.SizeOfOuter = sizeof(UTypeKinds),
	.SetBitFunc = &NewProp_bBitB_SetBit,
};
// A fixed C array is one property with a dimension and not an array property, so it needs no inner
// record. TArrayDim reads the size from the member type, which gives 4 here.
const UECodeGen_Private::FIntPropertyParams Z_Construct_UClass_UTypeKinds_Statics::NewProp_Slots = {
	.NameUTF8 = "Slots",
	.PropertyFlags = CPF_NativeAccessSpecifierPublic,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Int,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = UECodeGen_Private::TArrayDim<decltype(UTypeKinds::Slots)>::Value,
	.Offset = STRUCT_OFFSET(UTypeKinds, Slots),
};
// Same arrangement as for the elements of Modes. The offset is 0 because it is relative to the
// enum property that holds it.
const UECodeGen_Private::FBytePropertyParams Z_Construct_UClass_UTypeKinds_Statics::NewProp_Scoped_Underlying = {
	.NameUTF8 = "UnderlyingType",
	.PropertyFlags = CPF_None,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Byte,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = 0,
	.EnumFunc = nullptr,
};
// As a direct member it has a real offset in the object, unlike the enum element inside the Modes
// array.
const UECodeGen_Private::FEnumPropertyParams Z_Construct_UClass_UTypeKinds_Statics::NewProp_Scoped = {
	.NameUTF8 = "Scoped",
	.PropertyFlags = CPF_NativeAccessSpecifierPublic,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Enum,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(UTypeKinds, Scoped),
	.EnumFunc = Z_Construct_UEnum_Golden_ETypeScoped,
};
// A soft class names just the base class that its value must derive from, so there is a
// MetaClassFunc and no ClassFunc.
const UECodeGen_Private::FSoftClassPropertyParams Z_Construct_UClass_UTypeKinds_Statics::NewProp_SoftClass = {
	.NameUTF8 = "SoftClass",
	.PropertyFlags = CPF_UObjectWrapper | CPF_NativeAccessSpecifierPublic,
	.Flags = UECodeGen_Private::EPropertyGenFlags::SoftClass,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(UTypeKinds, SoftClass),
	.MetaClassFunc = Z_Construct_UClass_AActor_NoRegister,
};
// A bare UClass* sets no limit on the class, so the meta class is UObject, the root. The wrapper
// flag is left out because the member is a raw pointer.
const UECodeGen_Private::FClassPropertyParams Z_Construct_UClass_UTypeKinds_Statics::NewProp_AnyClass = {
	.NameUTF8 = "AnyClass",
	.PropertyFlags = CPF_NativeAccessSpecifierPublic,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Class,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(UTypeKinds, AnyClass),
	.ClassFunc = Z_Construct_UClass_UClass_NoRegister,
	.MetaClassFunc = Z_Construct_UClass_UObject_NoRegister,
};
// Thirteen entries describe eleven members, as Parts and Scoped bring one inner record each. Those
// two records stand directly before their owners, as in FTypeRow, and must move together with
// them.
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UClass_UTypeKinds_Statics::PropPointers[] = {
	&Z_Construct_UClass_UTypeKinds_Statics::NewProp_OnSignal,
	&Z_Construct_UClass_UTypeKinds_Statics::NewProp_Filter,
	&Z_Construct_UClass_UTypeKinds_Statics::NewProp_Parts_Inner,
	&Z_Construct_UClass_UTypeKinds_Statics::NewProp_Parts,
	&Z_Construct_UClass_UTypeKinds_Statics::NewProp_Owner,
	&Z_Construct_UClass_UTypeKinds_Statics::NewProp_Scale,
	&Z_Construct_UClass_UTypeKinds_Statics::NewProp_bBitA,
	&Z_Construct_UClass_UTypeKinds_Statics::NewProp_bBitB,
	&Z_Construct_UClass_UTypeKinds_Statics::NewProp_Slots,
	&Z_Construct_UClass_UTypeKinds_Statics::NewProp_Scoped_Underlying,
	&Z_Construct_UClass_UTypeKinds_Statics::NewProp_Scoped,
	&Z_Construct_UClass_UTypeKinds_Statics::NewProp_SoftClass,
	&Z_Construct_UClass_UTypeKinds_Statics::NewProp_AnyClass,
};
// The engine calls these before it completes the class, so that the superclass and the package
// exist when UTypeKinds refers to them.
UObject* (*const Z_Construct_UClass_UTypeKinds_Statics::DependentSingletons[])() = {
	(UObject* (*)())Z_Construct_UClass_UObject,
	(UObject* (*)())Z_Construct_UPackage__Script_Golden,
};
// The class flags mirror the specifiers in UCLASS. FunctionLinkArray is null and the count 0
// because the class declares no reflected functions, and StaticRegisterNativesUTypeKinds is empty
// for the same reason.
const UECodeGen_Private::FClassParams Z_Construct_UClass_UTypeKinds_Statics::ClassParams = {
	.ClassNoRegisterFunc = &UTypeKinds::StaticClass,
	.ClassConfigNameUTF8 = nullptr,
	.CppClassInfo = &Z_Construct_UClass_UTypeKinds_Statics::StaticCppClassTypeInfo,
	.DependencySingletonFuncArray = Z_Construct_UClass_UTypeKinds_Statics::DependentSingletons,
	.FunctionLinkArray = nullptr,
	.PropertyArray = Z_Construct_UClass_UTypeKinds_Statics::PropPointers,
	.NumProperties = UE_ARRAY_COUNT(Z_Construct_UClass_UTypeKinds_Statics::PropPointers),
	.NumDependencySingletons = UE_ARRAY_COUNT(Z_Construct_UClass_UTypeKinds_Statics::DependentSingletons),
	.NumFunctions = 0,
	.ClassFlags = (EClassFlags)(CLASS_Abstract | CLASS_Transient | CLASS_NotPlaceable | CLASS_EditInlineNew | CLASS_MinimalAPI | CLASS_DefaultToInstanced),
};
// Completes the class with its properties and dependencies and caches it in OuterSingleton, where
// the enum and structure constructors use InnerSingleton. It is the function to call when a fully
// described class is needed.
UClass* Z_Construct_UClass_UTypeKinds()
{
	if (!Z_Registration_Info_UClass_UTypeKinds.OuterSingleton)
	{
		UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_UTypeKinds.OuterSingleton, Z_Construct_UClass_UTypeKinds_Statics::ClassParams);
	}
	return Z_Registration_Info_UClass_UTypeKinds.OuterSingleton;
}
// Forwards to the class accessor, so it does not trigger the full construction above.
template<> UClass* StaticClass<UTypeKinds>()
{
	return UTypeKinds::StaticClass();
}
// Defined out of line, so the destructor is compiled in this one place and other code just links
// to it.
UTypeKinds::~UTypeKinds() {}
// End Class UTypeKinds

// Begin Registration
struct Z_CompiledInDeferFile_FID_Golden_TypeKinds_h_Statics
{
	// Each row joins the accessor, the reflected name and the address of the record that caches
	// the result. The tables are constexpr, so they are ready before the static object below is
	// constructed, and no initialization order has to be arranged.
	static constexpr FEnumRegisterCompiledInInfo EnumInfo[] = {
		{ ETypeScoped_StaticEnum, TEXT("ETypeScoped"), &Z_Registration_Info_UEnum_ETypeScoped },
		{ ETypePlain_StaticEnum, TEXT("ETypePlain"), &Z_Registration_Info_UEnum_ETypePlain },
		{ ETypeNamespaced_StaticEnum, TEXT("ETypeNamespaced"), &Z_Registration_Info_UEnum_ETypeNamespaced },
		{ ETypeFlags_StaticEnum, TEXT("ETypeFlags"), &Z_Registration_Info_UEnum_ETypeFlags },
	};
	// The rows also carry NewStructOps, so the engine can obtain the type helper without first
	// building the structure. Names are given without the F prefix.
	static constexpr FStructRegisterCompiledInInfo ScriptStructInfo[] = {
		{ FTypeBase::StaticStruct, Z_Construct_UScriptStruct_FTypeBase_Statics::NewStructOps, TEXT("TypeBase"), &Z_Registration_Info_UScriptStruct_TypeBase },
		{ FTypeRow::StaticStruct, Z_Construct_UScriptStruct_FTypeRow_Statics::NewStructOps, TEXT("TypeRow"), &Z_Registration_Info_UScriptStruct_TypeRow },
	};
	// The full constructor comes first and the light accessor second, so the engine can create the
	// class object early and fill it in later. Here the name keeps its U prefix.
	static constexpr FClassRegisterCompiledInInfo ClassInfo[] = {
		{ Z_Construct_UClass_UTypeKinds, UTypeKinds::StaticClass, TEXT("UTypeKinds"), &Z_Registration_Info_UClass_UTypeKinds },
	};
};
// Constructing this static object when the module loads announces the types in the header to the
// engine. Each table travels with its element count, in the order classes, structures, enums.
// Without it, a type would be built only when some code asked for it.
static FRegisterCompiledInInfo Z_CompiledInDeferFile_FID_Golden_TypeKinds_h(
	TEXT("/Script/Golden"),
	Z_CompiledInDeferFile_FID_Golden_TypeKinds_h_Statics::ClassInfo, UE_ARRAY_COUNT(Z_CompiledInDeferFile_FID_Golden_TypeKinds_h_Statics::ClassInfo),
	Z_CompiledInDeferFile_FID_Golden_TypeKinds_h_Statics::ScriptStructInfo, UE_ARRAY_COUNT(Z_CompiledInDeferFile_FID_Golden_TypeKinds_h_Statics::ScriptStructInfo),
	Z_CompiledInDeferFile_FID_Golden_TypeKinds_h_Statics::EnumInfo, UE_ARRAY_COUNT(Z_CompiledInDeferFile_FID_Golden_TypeKinds_h_Statics::EnumInfo));
// End Registration

PRAGMA_ENABLE_DEPRECATION_WARNINGS
