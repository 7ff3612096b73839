// Reflection code written by the header tool from DialogLibrary.h; changes here are lost when it runs again.

#include "UObject/GeneratedCppIncludes.h"
#include "DialogLibrary.h"

PRAGMA_DISABLE_DEPRECATION_WARNINGS

// Cross-module references
UClass* Z_Construct_UClass_UDialogLibrary();
// The NoRegister form just returns StaticClass(), while the plain form above builds the full class
// with its functions. References that only need the class pointer use this one.
UClass* Z_Construct_UClass_UDialogLibrary_NoRegister();
UClass* Z_Construct_UClass_UObject();
UClass* Z_Construct_UClass_UObject_NoRegister();
UEnum* Z_Construct_UEnum_SystemDialogs_EDialogFlags();
UFunction* Z_Construct_UFunction_UDialogLibrary_Open();
// Defined in SystemDialogs.init.gen.cpp. The enum names it as its outer object and the class lists
// it as a dependency.
UPackage* Z_Construct_UPackage__Script_SystemDialogs();

// Begin Enum EDialogFlags
static FEnumRegistrationInfo Z_Registration_Info_UEnum_EDialogFlags;
// Returns the enum through OuterSingleton, filled on the first call. GetStaticEnum receives the
// constructor function below, which keeps its own result in InnerSingleton, so the two caches of
// one registration record are filled at different stages.
static UEnum* EDialogFlags_StaticEnum()
{
	if (!Z_Registration_Info_UEnum_EDialogFlags.OuterSingleton)
	{
		Z_Registration_Info_UEnum_EDialogFlags.OuterSingleton = GetStaticEnum(Z_Construct_UEnum_SystemDialogs_EDialogFlags, (UObject*)Z_Construct_UPackage__Script_SystemDialogs(), TEXT("EDialogFlags"));
	}
	return Z_Registration_Info_UEnum_EDialogFlags.OuterSingleton;
}
// Lets templated code reach the enum object by type; it shares the cache above.
template<> UEnum* StaticEnum<EDialogFlags>()
{
	return EDialogFlags_StaticEnum();
}
struct Z_Construct_UEnum_SystemDialogs_EDialogFlags_Statics
{
	// The header gives no explicit values, so Single is 0 and Multiple is 1. The names carry no
	// "EDialogFlags::" prefix, in line with the Regular form of a plain enum.
	static constexpr UECodeGen_Private::FEnumeratorParam Enumerators[] = {
		{ "Single", (int64)EDialogFlags::Single },
		{ "Multiple", (int64)EDialogFlags::Multiple },
	};
	static const UECodeGen_Private::FEnumParams EnumParams;
};
// The outer package is given as a function, not as an object, so this constant data can exist
// before any package has been built. NumEnumerators is taken from the array and follows it when an
// enumerator is added.
const UECodeGen_Private::FEnumParams Z_Construct_UEnum_SystemDialogs_EDialogFlags_Statics::EnumParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UPackage__Script_SystemDialogs,
	.DisplayNameFunc = nullptr,
	.NameUTF8 = "EDialogFlags",
	.CppTypeUTF8 = "EDialogFlags",
	.EnumeratorParams = Z_Construct_UEnum_SystemDialogs_EDialogFlags_Statics::Enumerators,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.NumEnumerators = UE_ARRAY_COUNT(Z_Construct_UEnum_SystemDialogs_EDialogFlags_Statics::Enumerators),
	.EnumFlags = EEnumFlags::None,
	.CppForm = (uint8)UEnum::ECppForm::Regular,
};
// Builds the enum from EnumParams once and returns the cached object afterwards. ConstructUEnum
// stores its result straight into InnerSingleton.
UEnum* Z_Construct_UEnum_SystemDialogs_EDialogFlags()
{
	if (!Z_Registration_Info_UEnum_EDialogFlags.InnerSingleton)
	{
		UECodeGen_Private::ConstructUEnum(Z_Registration_Info_UEnum_EDialogFlags.InnerSingleton, Z_Construct_UEnum_SystemDialogs_EDialogFlags_Statics::EnumParams);
	}
	return Z_Registration_Info_UEnum_EDialogFlags.InnerSingleton;
}
// End Enum EDialogFlags

// Begin Class UDialogLibrary Function Open
struct DialogLibrary_eventOpen_Parms
{
	// The record holds the arguments of one call in declaration order, with the return value last.
	// References are stored as plain values, and the property descriptions below take their
	// offsets from these fields, so names and types must agree with them.
	FString Title;
	FString Path;
	// Kept as a single byte, to match the byte property that describes it; the plain enum itself
	// has no fixed size.
	TEnumAsByte<EDialogFlags> Flags;
	TArray<FString> Filters;
	TArray<FString> OutFiles;
	UObject* OutObject;
	bool ReturnValue;
};
// Groups the constant descriptions from which Open's UFunction is built: one per parameter, one
// more for the element type of each array, the list that orders them, and the function's own
// entry.
struct Z_Construct_UFunction_UDialogLibrary_Open_Statics
{
	static const UECodeGen_Private::FStrPropertyParams NewProp_Title;
	static const UECodeGen_Private::FStrPropertyParams NewProp_Path;
	static const UECodeGen_Private::FBytePropertyParams NewProp_Flags;
	static const UECodeGen_Private::FStrPropertyParams NewProp_Filters_Inner;
	static const UECodeGen_Private::FArrayPropertyParams NewProp_Filters;
	static const UECodeGen_Private::FStrPropertyParams NewProp_OutFiles_Inner;
	static const UECodeGen_Private::FArrayPropertyParams NewProp_OutFiles;
	static const UECodeGen_Private::FObjectPropertyParams NewProp_OutObject;
	static void NewProp_ReturnValue_SetBit(void* Obj);
	static const UECodeGen_Private::FBoolPropertyParams NewProp_ReturnValue;
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static const UECodeGen_Private::FFunctionParams FuncParams;
};
// A const reference counts as an input: it gets CPF_ConstParm and no CPF_OutParm, unlike the
// mutable references further down.
const UECodeGen_Private::FStrPropertyParams Z_Construct_UFunction_UDialogLibrary_Open_Statics::NewProp_Title = {
	.NameUTF8 = "Title",
	.PropertyFlags = CPF_ConstParm | CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Str,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(DialogLibrary_eventOpen_Parms, Title),
};
// The same string type passed by value, so CPF_Parm is the only flag.
const UECodeGen_Private::FStrPropertyParams Z_Construct_UFunction_UDialogLibrary_Open_Statics::NewProp_Path = {
	.NameUTF8 = "Path",
	.PropertyFlags = CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Str,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(DialogLibrary_eventOpen_Parms, Path),
};
// Stored as a byte, and EnumFunc ties that byte to the enum so that its value can be shown by
// name.
const UECodeGen_Private::FBytePropertyParams Z_Construct_UFunction_UDialogLibrary_Open_Statics::NewProp_Flags = {
	.NameUTF8 = "Flags",
	.PropertyFlags = CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Byte,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(DialogLibrary_eventOpen_Parms, Flags),
	.EnumFunc = Z_Construct_UEnum_SystemDialogs_EDialogFlags,
};
// Describes one element of Filters. It isn't a parameter itself, hence CPF_None, and its offset is
// 0 because it is counted from the start of the element.
const UECodeGen_Private::FStrPropertyParams Z_Construct_UFunction_UDialogLibrary_Open_Statics::NewProp_Filters_Inner = {
	.NameUTF8 = "Filters",
	.PropertyFlags = CPF_None,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Str,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = 0,
};
// ArrayOps is picked by decltype from the record's field, so it follows the field's real array
// type.
const UECodeGen_Private::FArrayPropertyParams Z_Construct_UFunction_UDialogLibrary_Open_Statics::NewProp_Filters = {
	.NameUTF8 = "Filters",
	.PropertyFlags = CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Array,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(DialogLibrary_eventOpen_Parms, Filters),
	.ArrayOps = &UECodeGen_Private::TScriptArrayOps<decltype(DialogLibrary_eventOpen_Parms::Filters)>::Ops,
};
const UECodeGen_Private::FStrPropertyParams Z_Construct_UFunction_UDialogLibrary_Open_Statics::NewProp_OutFiles_Inner = {
	.NameUTF8 = "OutFiles",
	.PropertyFlags = CPF_None,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Str,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = 0,
};
// The mutable reference makes this an output, so CPF_OutParm is added; otherwise the description
// has the same shape as that of Filters.
const UECodeGen_Private::FArrayPropertyParams Z_Construct_UFunction_UDialogLibrary_Open_Statics::NewProp_OutFiles = {
	.NameUTF8 = "OutFiles",
	.PropertyFlags = CPF_Parm | CPF_OutParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Array,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(DialogLibrary_eventOpen_Parms, OutFiles),
	.ArrayOps = &UECodeGen_Private::TScriptArrayOps<decltype(DialogLibrary_eventOpen_Parms::OutFiles)>::Ops,
};
// A reference to a pointer is also an output. ClassFunc names the allowed class through the
// NoRegister form, which doesn't set off the full construction of UObject.
const UECodeGen_Private::FObjectPropertyParams Z_Construct_UFunction_UDialogLibrary_Open_Statics::NewProp_OutObject = {
	.NameUTF8 = "OutObject",
	.PropertyFlags = CPF_Parm | CPF_OutParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Object,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(DialogLibrary_eventOpen_Parms, OutObject),
	.ClassFunc = Z_Construct_UClass_UObject_NoRegister,
};
// The bool's description has no Offset. This setter writes 1 into a record instead, and the byte
// that changes tells where the field lies.
UE_SETBIT_FUNCTION void Z_Construct_UFunction_UDialogLibrary_Open_Statics::NewProp_ReturnValue_SetBit(void* Obj)
{
	((DialogLibrary_eventOpen_Parms*)Obj)->ReturnValue = 1;
}
// CPF_ReturnParm marks this entry as the result, in addition to the output flag. SizeOfOuter gives
// the size of the record that the setter above writes into.
const UECodeGen_Private::FBoolPropertyParams Z_Construct_UFunction_UDialogLibrary_Open_Statics::NewProp_ReturnValue = {
	.NameUTF8 = "ReturnValue",
	.PropertyFlags = CPF_Parm | CPF_OutParm | CPF_ReturnParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Bool | UECodeGen_Private::EPropertyGenFlags::NativeBool,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.ElementSize = sizeof(bool),
	.SizeOfOuter = sizeof(DialogLibrary_eventOpen_Parms),
	.SetBitFunc = &NewProp_ReturnValue_SetBit,
};
// The order matters: parameters stand as in the declaration, each array directly follows the
// description of its element, and the return value closes the list.
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UFunction_UDialogLibrary_Open_Statics::PropPointers[] = {
	&Z_Construct_UFunction_UDialogLibrary_Open_Statics::NewProp_Title,
	&Z_Construct_UFunction_UDialogLibrary_Open_Statics::NewProp_Path,
	&Z_Construct_UFunction_UDialogLibrary_Open_Statics::NewProp_Flags,
	&Z_Construct_UFunction_UDialogLibrary_Open_Statics::NewProp_Filters_Inner,
	&Z_Construct_UFunction_UDialogLibrary_Open_Statics::NewProp_Filters,
	&Z_Construct_UFunction_UDialogLibrary_Open_Statics::NewProp_OutFiles_Inner,
	&Z_Construct_UFunction_UDialogLibrary_Open_Statics::NewProp_OutFiles,
	&Z_Construct_UFunction_UDialogLibrary_Open_Statics::NewProp_OutObject,
	&Z_Construct_UFunction_UDialogLibrary_Open_Statics::NewProp_ReturnValue,
};
// FUNC_HasOutParms goes with the outputs OutFiles and OutObject, and FUNC_Private and FUNC_Static
// repeat the declaration. SuperFunc is null because Open overrides nothing.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_UDialogLibrary_Open_Statics::FuncParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UClass_UDialogLibrary,
	.SuperFunc = nullptr,
	.NameUTF8 = "Open",
	.PropertyArray = Z_Construct_UFunction_UDialogLibrary_Open_Statics::PropPointers,
	.NumProperties = UE_ARRAY_COUNT(Z_Construct_UFunction_UDialogLibrary_Open_Statics::PropPointers),
	.StructureSize = sizeof(DialogLibrary_eventOpen_Parms),
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.FunctionFlags = (EFunctionFlags)(FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Private | FUNC_HasOutParms | FUNC_BlueprintCallable),
};
// The function object is built on the first call and kept in a static. The class's function list
// refers to this routine by address, so nothing is built merely by listing it.
UFunction* Z_Construct_UFunction_UDialogLibrary_Open()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_UDialogLibrary_Open_Statics::FuncParams);
	}
	return ReturnFunction;
}
// The entry point for script calls: takes the arguments off the script stack, calls Open and
// writes the result to the address the caller supplied.
DEFINE_FUNCTION(UDialogLibrary::execOpen)
{
	// The P_GET lines must keep the declaration order, because each takes the next argument from
	// the stack. Title is read into a local here, although Open takes it by reference.
	P_GET_PROPERTY(FStrProperty,Z_Param_Title);
	P_GET_PROPERTY(FStrProperty,Z_Param_Path);
	// Arrives as a plain byte and is turned back into EDialogFlags in the call below.
	P_GET_PROPERTY(FByteProperty,Z_Param_Flags);
	P_GET_TARRAY(FString,Z_Param_Filters);
	// The REF readers yield references to the argument's storage, so what Open writes reaches the
	// caller. A by-value reader would drop the output.
	P_GET_TARRAY_REF(FString,Z_Param_Out_OutFiles);
	P_GET_OBJECT_REF(UObject,Z_Param_Out_OutObject);
	// Closes the argument list and has to come after the last P_GET line.
	P_FINISH;
	P_NATIVE_BEGIN;
	*(bool*)Z_Param__Result=UDialogLibrary::Open(Z_Param_Title,Z_Param_Path,EDialogFlags(Z_Param_Flags),Z_Param_Filters,Z_Param_Out_OutFiles,Z_Param_Out_OutObject);
	P_NATIVE_END;
}
// End Class UDialogLibrary Function Open

// Begin Class UDialogLibrary
void UDialogLibrary::StaticRegisterNativesUDialogLibrary()
{
	UClass* Class = UDialogLibrary::StaticClass();
	// Binds the script-visible name to the entry point. The text must equal the name in
	// FuncParams, or the reflected function wouldn't find its native code.
	static const FNameNativePtrPair Funcs[] = {
		{ "Open", &UDialogLibrary::execOpen },
	};
	FNativeFunctionRegistrar::RegisterFunctions(Class, Funcs, UE_ARRAY_COUNT(Funcs));
}
// Also provides the class's registration record, Z_Registration_Info_UClass_UDialogLibrary, which
// the code below uses. Registration itself is left to the static object at the end.
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UDialogLibrary);
UClass* Z_Construct_UClass_UDialogLibrary_NoRegister()
{
	return UDialogLibrary::StaticClass();
}
struct Z_Construct_UClass_UDialogLibrary_Statics
{
	static UObject* (*const DependentSingletons[])();
	// Pairs each function's constructor with its name, so that building the class can create its
	// functions and link them.
	static constexpr FClassFunctionLinkInfo FuncInfo[] = {
		{ &Z_Construct_UFunction_UDialogLibrary_Open, "Open" },
	};
	static constexpr FCppClassTypeInfoStatic StaticCppClassTypeInfo = { TCppClassTypeTraits<UDialogLibrary>::IsAbstract };
	static const UECodeGen_Private::FClassParams ClassParams;
};
// The parent class and the package must exist before this class can be built, so their
// constructors are listed here.
UObject* (*const Z_Construct_UClass_UDialogLibrary_Statics::DependentSingletons[])() = {
	(UObject* (*)())Z_Construct_UClass_UObject,
	(UObject* (*)())Z_Construct_UPackage__Script_SystemDialogs,
};
// There are no reflected properties, so that array is null with a count of 0. ClassFlags is 0, as
// in COMPILED_IN_FLAGS(0) of the generated header.
const UECodeGen_Private::FClassParams Z_Construct_UClass_UDialogLibrary_Statics::ClassParams = {
	.ClassNoRegisterFunc = &UDialogLibrary::StaticClass,
	.ClassConfigNameUTF8 = nullptr,
	.CppClassInfo = &Z_Construct_UClass_UDialogLibrary_Statics::StaticCppClassTypeInfo,
	.DependencySingletonFuncArray = Z_Construct_UClass_UDialogLibrary_Statics::DependentSingletons,
	.FunctionLinkArray = Z_Construct_UClass_UDialogLibrary_Statics::FuncInfo,
	.PropertyArray = nullptr,
	.NumProperties = 0,
	.NumDependencySingletons = UE_ARRAY_COUNT(Z_Construct_UClass_UDialogLibrary_Statics::DependentSingletons),
	.NumFunctions = UE_ARRAY_COUNT(Z_Construct_UClass_UDialogLibrary_Statics::FuncInfo),
	.ClassFlags = (EClassFlags)(0),
};
// Builds the complete class once, with the dependencies and functions from ClassParams. Later
// calls return the pointer kept in the registration record.
UClass* Z_Construct_UClass_UDialogLibrary()
{
	if (!Z_Registration_Info_UClass_UDialogLibrary.OuterSingleton)
	{
		UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_UDialogLibrary.OuterSingleton, Z_Construct_UClass_UDialogLibrary_Statics::ClassParams);
	}
	return Z_Registration_Info_UClass_UDialogLibrary.OuterSingleton;
}
template<> UClass* StaticClass<UDialogLibrary>()
{
	return UDialogLibrary::StaticClass();
}
// The bodies of the constructor and destructor that the generated header declares through
// GENERATED_BODY; the constructor only forwards to the parent.
UDialogLibrary::UDialogLibrary(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
UDialogLibrary::~UDialogLibrary() {}
// End Class UDialogLibrary

// Begin Registration
struct Z_CompiledInDeferFile_FID_SystemDialogs_DialogLibrary_h_Statics
{
	// Joins the enum's accessor, its name and its registration record, so both the accessor and
	// the engine's registration work on the same record.
	static constexpr FEnumRegisterCompiledInInfo EnumInfo[] = {
		{ EDialogFlags_StaticEnum, TEXT("EDialogFlags"), &Z_Registration_Info_UEnum_EDialogFlags },
	};
	static constexpr FClassRegisterCompiledInInfo ClassInfo[] = {
		{ Z_Construct_UClass_UDialogLibrary, UDialogLibrary::StaticClass, TEXT("UDialogLibrary"), &Z_Registration_Info_UClass_UDialogLibrary },
	};
};
// Its constructor runs during static initialisation and hands the two tables to the engine. The
// empty pair between them is the place for structs, of which this header has none.
static FRegisterCompiledInInfo Z_CompiledInDeferFile_FID_SystemDialogs_DialogLibrary_h(
	TEXT("/Script/SystemDialogs"),
	Z_CompiledInDeferFile_FID_SystemDialogs_DialogLibrary_h_Statics::ClassInfo, UE_ARRAY_COUNT(Z_CompiledInDeferFile_FID_SystemDialogs_DialogLibrary_h_Statics::ClassInfo),
	nullptr, 0,
	Z_CompiledInDeferFile_FID_SystemDialogs_DialogLibrary_h_Statics::EnumInfo, UE_ARRAY_COUNT(Z_CompiledInDeferFile_FID_SystemDialogs_DialogLibrary_h_Statics::EnumInfo));
// End Registration

PRAGMA_ENABLE_DEPRECATION_WARNINGS
