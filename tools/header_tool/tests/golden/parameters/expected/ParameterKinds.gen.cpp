// Reflection code written by the header tool from ParameterKinds.h; changes here are lost when it runs again.

#include "UObject/GeneratedCppIncludes.h"
#include "ParameterKinds.h"

// Builds, on demand, the runtime reflection objects for two enums, a struct and a class with four
// callable functions. Constant tables describe each item, a Z_Construct function turns its table
// into an engine object once and caches it, and exec thunks unpack script arguments and call the
// native methods. Tables refer to other items through function pointers, so asking for one object
// pulls in what it depends on. A static object at the end hands the entry points to the engine.
// Frame structs, property tables and thunks share one parameter order and must be kept in step.
PRAGMA_DISABLE_DEPRECATION_WARNINGS

// Cross-module references
UClass* Z_Construct_UClass_UClass_NoRegister();
UClass* Z_Construct_UClass_UObject();
// The NoRegister form returns the class object without running its full construction, which the
// plain form does. Property tables below use NoRegister, so naming a class as a parameter type
// does not force that class to be completed at that moment.
UClass* Z_Construct_UClass_UObject_NoRegister();
UClass* Z_Construct_UClass_UParameterKinds();
UClass* Z_Construct_UClass_UParameterKinds_NoRegister();
UEnum* Z_Construct_UEnum_Golden_EParameterMode();
UEnum* Z_Construct_UEnum_Golden_EParameterPlain();
UFunction* Z_Construct_UFunction_UParameterKinds_Inputs();
UFunction* Z_Construct_UFunction_UParameterKinds_ListObjects();
UFunction* Z_Construct_UFunction_UParameterKinds_MakeRecord();
UFunction* Z_Construct_UFunction_UParameterKinds_Outputs();
UPackage* Z_Construct_UPackage__Script_Golden();
UScriptStruct* Z_Construct_UScriptStruct_FParameterRecord();

// Begin Enum EParameterMode
static FEnumRegistrationInfo Z_Registration_Info_UEnum_EParameterMode;
// Caches the registered enum in OuterSingleton. The Z_Construct function below fills
// InnerSingleton instead, so the two null checks guard two separate steps and cannot be merged.
static UEnum* EParameterMode_StaticEnum()
{
	if (!Z_Registration_Info_UEnum_EParameterMode.OuterSingleton)
	{
		// The enum constructor is passed as a function and not called on this line, whereas the
		// package is constructed right away, as the argument is evaluated.
		Z_Registration_Info_UEnum_EParameterMode.OuterSingleton = GetStaticEnum(Z_Construct_UEnum_Golden_EParameterMode, (UObject*)Z_Construct_UPackage__Script_Golden(), TEXT("EParameterMode"));
	}
	return Z_Registration_Info_UEnum_EParameterMode.OuterSingleton;
}
// Lets template code that knows only the C++ type reach the same cached object.
template<> UEnum* StaticEnum<EParameterMode>()
{
	return EParameterMode_StaticEnum();
}
struct Z_Construct_UEnum_Golden_EParameterMode_Statics
{
	// The names carry the enum prefix because the type is an enum class. The casts take the
	// numbers from the C++ enum itself, so First becomes 0 and Second becomes 4, and the gap from
	// 1 to 3 is kept.
	static constexpr UECodeGen_Private::FEnumeratorParam Enumerators[] = {
		{ "EParameterMode::First", (int64)EParameterMode::First },
		{ "EParameterMode::Second", (int64)EParameterMode::Second },
	};
	static const UECodeGen_Private::FEnumParams EnumParams;
};
// OuterFunc is cast because the package function returns UPackage* while the field wants a
// function returning UObject*. NumEnumerators is counted from the array, here 2, so a new row
// needs no second edit. The EnumClass form has to agree with the prefixed names in the rows.
const UECodeGen_Private::FEnumParams Z_Construct_UEnum_Golden_EParameterMode_Statics::EnumParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UPackage__Script_Golden,
	.DisplayNameFunc = nullptr,
	.NameUTF8 = "EParameterMode",
	.CppTypeUTF8 = "EParameterMode",
	.EnumeratorParams = Z_Construct_UEnum_Golden_EParameterMode_Statics::Enumerators,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.NumEnumerators = UE_ARRAY_COUNT(Z_Construct_UEnum_Golden_EParameterMode_Statics::Enumerators),
	.EnumFlags = EEnumFlags::None,
	.CppForm = (uint8)UEnum::ECppForm::EnumClass,
};
// Builds the enum from EnumParams on the first call and returns the stored pointer afterwards.
// ConstructUEnum is given InnerSingleton itself to fill, which is what makes the null check fail
// on later calls.
UEnum* Z_Construct_UEnum_Golden_EParameterMode()
{
	if (!Z_Registration_Info_UEnum_EParameterMode.InnerSingleton)
	{
		UECodeGen_Private::ConstructUEnum(Z_Registration_Info_UEnum_EParameterMode.InnerSingleton, Z_Construct_UEnum_Golden_EParameterMode_Statics::EnumParams);
	}
	return Z_Registration_Info_UEnum_EParameterMode.InnerSingleton;
}
// End Enum EParameterMode

// Begin Enum EParameterPlain
static FEnumRegistrationInfo Z_Registration_Info_UEnum_EParameterPlain;
// Same two-step caching as for EParameterMode, but with its own registration info, so the two
// enums can be built in either order.
static UEnum* EParameterPlain_StaticEnum()
{
	if (!Z_Registration_Info_UEnum_EParameterPlain.OuterSingleton)
	{
		Z_Registration_Info_UEnum_EParameterPlain.OuterSingleton = GetStaticEnum(Z_Construct_UEnum_Golden_EParameterPlain, (UObject*)Z_Construct_UPackage__Script_Golden(), TEXT("EParameterPlain"));
	}
	return Z_Registration_Info_UEnum_EParameterPlain.OuterSingleton;
}
template<> UEnum* StaticEnum<EParameterPlain>()
{
	return EParameterPlain_StaticEnum();
}
struct Z_Construct_UEnum_Golden_EParameterPlain_Statics
{
	// The type is an unscoped enum, so the names have no prefix, matching the Regular form in
	// EnumParams. The values run on without a gap: PP_Off is 0 and PP_On is 1. Qualifying them in
	// the C++ expressions is allowed for an unscoped enum too.
	static constexpr UECodeGen_Private::FEnumeratorParam Enumerators[] = {
		{ "PP_Off", (int64)EParameterPlain::PP_Off },
		{ "PP_On", (int64)EParameterPlain::PP_On },
	};
	static const UECodeGen_Private::FEnumParams EnumParams;
};
const UECodeGen_Private::FEnumParams Z_Construct_UEnum_Golden_EParameterPlain_Statics::EnumParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UPackage__Script_Golden,
	.DisplayNameFunc = nullptr,
	.NameUTF8 = "EParameterPlain",
	.CppTypeUTF8 = "EParameterPlain",
	.EnumeratorParams = Z_Construct_UEnum_Golden_EParameterPlain_Statics::Enumerators,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.NumEnumerators = UE_ARRAY_COUNT(Z_Construct_UEnum_Golden_EParameterPlain_Statics::Enumerators),
	.EnumFlags = EEnumFlags::None,
	.CppForm = (uint8)UEnum::ECppForm::Regular,
};
UEnum* Z_Construct_UEnum_Golden_EParameterPlain()
{
	if (!Z_Registration_Info_UEnum_EParameterPlain.InnerSingleton)
	{
		UECodeGen_Private::ConstructUEnum(Z_Registration_Info_UEnum_EParameterPlain.InnerSingleton, Z_Construct_UEnum_Golden_EParameterPlain_Statics::EnumParams);
	}
	return Z_Registration_Info_UEnum_EParameterPlain.InnerSingleton;
}
// End Enum EParameterPlain

// Begin ScriptStruct FParameterRecord
static FStructRegistrationInfo Z_Registration_Info_UScriptStruct_ParameterRecord;
// Static accessor that other code uses to get the reflected struct. GetStaticStruct runs on the
// first request only; later calls return the pointer kept in OuterSingleton.
class UScriptStruct* FParameterRecord::StaticStruct()
{
	if (!Z_Registration_Info_UScriptStruct_ParameterRecord.OuterSingleton)
	{
		// The reflected name drops the F of the C++ name. StructParams and the registration row at
		// the end use the same shortened text, so a rename has to reach all three places.
		Z_Registration_Info_UScriptStruct_ParameterRecord.OuterSingleton = GetStaticStruct(Z_Construct_UScriptStruct_FParameterRecord, (UObject*)Z_Construct_UPackage__Script_Golden(), TEXT("ParameterRecord"));
	}
	return Z_Registration_Info_UScriptStruct_ParameterRecord.OuterSingleton;
}
template<> UScriptStruct* StaticStruct<FParameterRecord>()
{
	return FParameterRecord::StaticStruct();
}
struct Z_Construct_UScriptStruct_FParameterRecord_Statics
{
	// Factory for the object through which the engine constructs, copies and destroys
	// FParameterRecord values without knowing the C++ type. Each call allocates a new object and
	// leaves it to the caller. It is reached both from StructParams and from the registration row
	// at the end.
	static void* NewStructOps()
	{
		// The cast to the base class comes before the implicit conversion to void*. A void* can
		// only be turned back reliably into the pointer type it was made from, so a reader
		// expecting ICppStructOps* depends on this cast.
		return (UScriptStruct::ICppStructOps*)new UScriptStruct::TCppStructOps<FParameterRecord>();
	}
	static const UECodeGen_Private::FIntPropertyParams NewProp_Value;
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static const UECodeGen_Private::FStructParams StructParams;
};
// CPF_Edit comes from EditAnywhere in the header. ArrayDim is 1 because Value is a single int32
// and not a C array. The compiler computes the offset, so it follows the real layout if members
// are added in front. The initial value 0 is not recorded here; it comes from the C++ constructor.
const UECodeGen_Private::FIntPropertyParams Z_Construct_UScriptStruct_FParameterRecord_Statics::NewProp_Value = {
	.NameUTF8 = "Value",
	.PropertyFlags = CPF_Edit | CPF_NativeAccessSpecifierPublic,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Int,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(FParameterRecord, Value),
};
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UScriptStruct_FParameterRecord_Statics::PropPointers[] = {
	&Z_Construct_UScriptStruct_FParameterRecord_Statics::NewProp_Value,
};
// SuperFunc is null because FParameterRecord has no base struct. Size and alignment come from the
// compiler and let the engine lay out values in raw memory, for instance inside the parameter
// frames below.
const UECodeGen_Private::FStructParams Z_Construct_UScriptStruct_FParameterRecord_Statics::StructParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UPackage__Script_Golden,
	.SuperFunc = nullptr,
	.StructOpsFunc = &Z_Construct_UScriptStruct_FParameterRecord_Statics::NewStructOps,
	.NameUTF8 = "ParameterRecord",
	.PropertyArray = Z_Construct_UScriptStruct_FParameterRecord_Statics::PropPointers,
	.NumProperties = UE_ARRAY_COUNT(Z_Construct_UScriptStruct_FParameterRecord_Statics::PropPointers),
	.SizeOf = sizeof(FParameterRecord),
	.AlignOf = alignof(FParameterRecord),
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.StructFlags = EStructFlags(STRUCT_Native),
};
// Property tables for struct parameters point to this function, so resolving such a property
// builds the struct first if nothing has asked for it yet.
UScriptStruct* Z_Construct_UScriptStruct_FParameterRecord()
{
	if (!Z_Registration_Info_UScriptStruct_ParameterRecord.InnerSingleton)
	{
		UECodeGen_Private::ConstructUScriptStruct(Z_Registration_Info_UScriptStruct_ParameterRecord.InnerSingleton, Z_Construct_UScriptStruct_FParameterRecord_Statics::StructParams);
	}
	return Z_Registration_Info_UScriptStruct_ParameterRecord.InnerSingleton;
}
// End ScriptStruct FParameterRecord

// Begin Class UParameterKinds Function Inputs
struct ParameterKinds_eventInputs_Parms
{
	// The frame members follow the signature of Inputs in order, with the return value last.
	// Values are stored directly even where the C++ parameter is a reference, so const FString&
	// ConstText becomes a plain FString. The property offsets below are taken from this struct, so
	// its member types have to match the property kinds that describe them.
	FString Text;
	FString ConstText;
	bool bFlag;
	EParameterMode Mode;
	// Wrapped in TEnumAsByte because an enum with no stated underlying type may be wider than one
	// byte, while the property below describes exactly one byte.
	TEnumAsByte<EParameterPlain> Plain;
	TArray<FString> Lines;
	TArray<uint8> Bytes;
	TMap<FName, int32> Counts;
	FParameterRecord Record;
	UObject* Object;
	TSubclassOf<UObject> Class;
	TSoftObjectPtr<UObject> Soft;
	FName Name;
	FText Label;
	int64 Big;
	double Ratio;
	bool ReturnValue;
};
struct Z_Construct_UFunction_UParameterKinds_Inputs_Statics
{
	static const UECodeGen_Private::FStrPropertyParams NewProp_Text;
	static const UECodeGen_Private::FStrPropertyParams NewProp_ConstText;
	static void NewProp_bFlag_SetBit(void* Obj);
	static const UECodeGen_Private::FBoolPropertyParams NewProp_bFlag;
	static const UECodeGen_Private::FBytePropertyParams NewProp_Mode_Underlying;
	static const UECodeGen_Private::FEnumPropertyParams NewProp_Mode;
	static const UECodeGen_Private::FBytePropertyParams NewProp_Plain;
	static const UECodeGen_Private::FStrPropertyParams NewProp_Lines_Inner;
	static const UECodeGen_Private::FArrayPropertyParams NewProp_Lines;
	static const UECodeGen_Private::FBytePropertyParams NewProp_Bytes_Inner;
	static const UECodeGen_Private::FArrayPropertyParams NewProp_Bytes;
	static const UECodeGen_Private::FIntPropertyParams NewProp_Counts_ValueProp;
	static const UECodeGen_Private::FNamePropertyParams NewProp_Counts_Key_KeyProp;
	static const UECodeGen_Private::FMapPropertyParams NewProp_Counts;
	static const UECodeGen_Private::FStructPropertyParams NewProp_Record;
	static const UECodeGen_Private::FObjectPropertyParams NewProp_Object;
	static const UECodeGen_Private::FClassPropertyParams NewProp_Class;
	static const UECodeGen_Private::FSoftObjectPropertyParams NewProp_Soft;
	static const UECodeGen_Private::FNamePropertyParams NewProp_Name;
	static const UECodeGen_Private::FTextPropertyParams NewProp_Label;
	static const UECodeGen_Private::FInt64PropertyParams NewProp_Big;
	static const UECodeGen_Private::FDoublePropertyParams NewProp_Ratio;
	static void NewProp_ReturnValue_SetBit(void* Obj);
	static const UECodeGen_Private::FBoolPropertyParams NewProp_ReturnValue;
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static const UECodeGen_Private::FFunctionParams FuncParams;
};
const UECodeGen_Private::FStrPropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Text = {
	.NameUTF8 = "Text",
	.PropertyFlags = CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Str,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventInputs_Parms, Text),
};
// A const FString& gets ConstParm but neither OutParm nor ReferenceParm, unlike the const array
// and struct references below. It is handled as a value: the thunk reads it into a local of its
// own instead of binding a reference.
const UECodeGen_Private::FStrPropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_ConstText = {
	.NameUTF8 = "ConstText",
	.PropertyFlags = CPF_ConstParm | CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Str,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventInputs_Parms, ConstText),
};
// Sets the one flag in a frame handed over as raw memory. The engine runs it on a zeroed buffer
// and looks for what changed, which is how it learns where the bool lives. Writing to another
// member as well would spoil that search.
UE_SETBIT_FUNCTION void Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_bFlag_SetBit(void* Obj)
{
	((ParameterKinds_eventInputs_Parms*)Obj)->bFlag = 1;
}
// No Offset is given, since the position is found through SetBitFunc. SizeOfOuter tells the engine
// how large the scratch buffer has to be for that call. NativeBool marks a whole C++ bool as
// opposed to one bit of a bitfield.
const UECodeGen_Private::FBoolPropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_bFlag = {
	.NameUTF8 = "bFlag",
	.PropertyFlags = CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Bool | UECodeGen_Private::EPropertyGenFlags::NativeBool,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.ElementSize = sizeof(bool),
	.SizeOfOuter = sizeof(ParameterKinds_eventInputs_Parms),
	.SetBitFunc = &NewProp_bFlag_SetBit,
};
// Child property saying that EParameterMode is stored as a uint8. It is not a parameter itself,
// hence CPF_None, and its offset is 0 because it is relative to the enum property that owns it.
// EnumFunc is null because the link to the enum belongs to the owner.
const UECodeGen_Private::FBytePropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Mode_Underlying = {
	.NameUTF8 = "UnderlyingType",
	.PropertyFlags = CPF_None,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Byte,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = 0,
	.EnumFunc = nullptr,
};
// An enum class is described by two tables, this one and the underlying number above it. EnumFunc
// is the constructor of the enum, so resolving this parameter builds EParameterMode if that has
// not happened yet.
const UECodeGen_Private::FEnumPropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Mode = {
	.NameUTF8 = "Mode",
	.PropertyFlags = CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Enum,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventInputs_Parms, Mode),
	.EnumFunc = Z_Construct_UEnum_Golden_EParameterMode,
};
// A plain enum held in TEnumAsByte needs no child table: it is one byte property whose EnumFunc
// names the enum. With a null EnumFunc the same kind of table describes a bare number, as for the
// elements of Bytes.
const UECodeGen_Private::FBytePropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Plain = {
	.NameUTF8 = "Plain",
	.PropertyFlags = CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Byte,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventInputs_Parms, Plain),
	.EnumFunc = Z_Construct_UEnum_Golden_EParameterPlain,
};
// Describes one element of Lines and repeats the array's name. The offset is 0 because an element
// is placed relative to the array's own storage and not to the frame.
const UECodeGen_Private::FStrPropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Lines_Inner = {
	.NameUTF8 = "Lines",
	.PropertyFlags = CPF_None,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Str,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = 0,
};
// Only the array itself is a parameter with a place in the frame. The decltype takes the container
// type from the frame member, so ArrayOps follows a change of element type on its own, while the
// inner table above has to be changed with it.
const UECodeGen_Private::FArrayPropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Lines = {
	.NameUTF8 = "Lines",
	.PropertyFlags = CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Array,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventInputs_Parms, Lines),
	.ArrayOps = &UECodeGen_Private::TScriptArrayOps<decltype(ParameterKinds_eventInputs_Parms::Lines)>::Ops,
};
const UECodeGen_Private::FBytePropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Bytes_Inner = {
	.NameUTF8 = "Bytes",
	.PropertyFlags = CPF_None,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Byte,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = 0,
	.EnumFunc = nullptr,
};
// A const TArray<uint8>& has OutParm and ReferenceParm beside ConstParm. OutParm here means that
// the argument is passed by address, not that Inputs may write to it. The thunk has to match this
// by reading the argument with a _REF macro.
const UECodeGen_Private::FArrayPropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Bytes = {
	.NameUTF8 = "Bytes",
	.PropertyFlags = CPF_ConstParm | CPF_Parm | CPF_OutParm | CPF_ReferenceParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Array,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventInputs_Parms, Bytes),
	.ArrayOps = &UECodeGen_Private::TScriptArrayOps<decltype(ParameterKinds_eventInputs_Parms::Bytes)>::Ops,
};
// Value half of the map, listed before the key half. Its offset stays 0 here because the place of
// the value inside a pair depends on the size and alignment of the key, which the map property
// works out when it is linked.
const UECodeGen_Private::FIntPropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Counts_ValueProp = {
	.NameUTF8 = "Counts",
	.PropertyFlags = CPF_None,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Int,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = 0,
};
// Key half, told apart from the value by the _Key suffix. For TMap<FName, int32> this is the name
// property and the table before it the int property.
const UECodeGen_Private::FNamePropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Counts_Key_KeyProp = {
	.NameUTF8 = "Counts_Key",
	.PropertyFlags = CPF_None,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Name,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = 0,
};
// Of the three tables for Counts only this one is a parameter, so only it has CPF_Parm and a real
// frame offset. The map is passed by value and therefore carries no out or reference flag.
const UECodeGen_Private::FMapPropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Counts = {
	.NameUTF8 = "Counts",
	.PropertyFlags = CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Map,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventInputs_Parms, Counts),
	.MapOps = &UECodeGen_Private::TScriptMapOps<decltype(ParameterKinds_eventInputs_Parms::Counts)>::Ops,
};
// The struct type is named by its constructor function, so FParameterRecord exists before this
// property is used. The flags are those of a const reference, as for Bytes. Outputs takes the same
// struct by non-const reference and so has neither ConstParm nor ReferenceParm.
const UECodeGen_Private::FStructPropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Record = {
	.NameUTF8 = "Record",
	.PropertyFlags = CPF_ConstParm | CPF_Parm | CPF_OutParm | CPF_ReferenceParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Struct,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventInputs_Parms, Record),
	.ScriptStructFunc = Z_Construct_UScriptStruct_FParameterRecord,
};
const UECodeGen_Private::FObjectPropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Object = {
	.NameUTF8 = "Object",
	.PropertyFlags = CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Object,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventInputs_Parms, Object),
	.ClassFunc = Z_Construct_UClass_UObject_NoRegister,
};
// A class parameter needs two class functions. ClassFunc gives the type of the object pointed to,
// which is UClass itself, and MetaClassFunc gives the bound from TSubclassOf<UObject>.
// CPF_UObjectWrapper records that the C++ type is a wrapper template and not a bare pointer.
const UECodeGen_Private::FClassPropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Class = {
	.NameUTF8 = "Class",
	.PropertyFlags = CPF_Parm | CPF_UObjectWrapper,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Class,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventInputs_Parms, Class),
	.ClassFunc = Z_Construct_UClass_UClass_NoRegister,
	.MetaClassFunc = Z_Construct_UClass_UObject_NoRegister,
};
// A soft pointer refers to its object by path, so the target need not be loaded, and it has a
// property kind of its own. ClassFunc holds the bound from the template argument.
const UECodeGen_Private::FSoftObjectPropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Soft = {
	.NameUTF8 = "Soft",
	.PropertyFlags = CPF_Parm | CPF_UObjectWrapper,
	.Flags = UECodeGen_Private::EPropertyGenFlags::SoftObject,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventInputs_Parms, Soft),
	.ClassFunc = Z_Construct_UClass_UObject_NoRegister,
};
const UECodeGen_Private::FNamePropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Name = {
	.NameUTF8 = "Name",
	.PropertyFlags = CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Name,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventInputs_Parms, Name),
};
const UECodeGen_Private::FTextPropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Label = {
	.NameUTF8 = "Label",
	.PropertyFlags = CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Text,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventInputs_Parms, Label),
};
const UECodeGen_Private::FInt64PropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Big = {
	.NameUTF8 = "Big",
	.PropertyFlags = CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Int64,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventInputs_Parms, Big),
};
const UECodeGen_Private::FDoublePropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Ratio = {
	.NameUTF8 = "Ratio",
	.PropertyFlags = CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Double,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventInputs_Parms, Ratio),
};
// Position probe for the returned bool, working like the one for bFlag but touching a different
// member of the same frame.
UE_SETBIT_FUNCTION void Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_ReturnValue_SetBit(void* Obj)
{
	((ParameterKinds_eventInputs_Parms*)Obj)->ReturnValue = 1;
}
// ReturnParm is what tells the return value from an ordinary output, since both carry OutParm.
const UECodeGen_Private::FBoolPropertyParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_ReturnValue = {
	.NameUTF8 = "ReturnValue",
	.PropertyFlags = CPF_Parm | CPF_OutParm | CPF_ReturnParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Bool | UECodeGen_Private::EPropertyGenFlags::NativeBool,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.ElementSize = sizeof(bool),
	.SizeOfOuter = sizeof(ParameterKinds_eventInputs_Parms),
	.SetBitFunc = &NewProp_ReturnValue_SetBit,
};
// The 22 entries are 16 parameters, 1 return value and 5 child properties. The engine reads the
// list from its end, so it meets an owner first and then takes the entries just before it as
// children: Counts, then its key, then its value. Moving a child away from its owner, or swapping
// key and value, would attach it to the wrong property.
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UFunction_UParameterKinds_Inputs_Statics::PropPointers[] = {
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Text,
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_ConstText,
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_bFlag,
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Mode_Underlying,
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Mode,
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Plain,
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Lines_Inner,
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Lines,
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Bytes_Inner,
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Bytes,
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Counts_ValueProp,
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Counts_Key_KeyProp,
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Counts,
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Record,
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Object,
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Class,
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Soft,
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Name,
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Label,
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Big,
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_Ratio,
	&Z_Construct_UFunction_UParameterKinds_Inputs_Statics::NewProp_ReturnValue,
};
// FUNC_HasOutParms is set because Bytes and Record carry OutParm, although both are const. The
// returned bool is not the cause: ListObjects returns a value too and lacks the flag.
// StructureSize covers the whole frame, return value included.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_UParameterKinds_Inputs_Statics::FuncParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UClass_UParameterKinds,
	.SuperFunc = nullptr,
	.NameUTF8 = "Inputs",
	.PropertyArray = Z_Construct_UFunction_UParameterKinds_Inputs_Statics::PropPointers,
	.NumProperties = UE_ARRAY_COUNT(Z_Construct_UFunction_UParameterKinds_Inputs_Statics::PropPointers),
	.StructureSize = sizeof(ParameterKinds_eventInputs_Parms),
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.FunctionFlags = (EFunctionFlags)(FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasOutParms | FUNC_BlueprintCallable),
};
// Keeps its result in a function-local static, unlike the enums and the struct, which use
// registration info. Functions have no row in the registration tables at the end; they are reached
// through the FuncInfo list of the class.
UFunction* Z_Construct_UFunction_UParameterKinds_Inputs()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		// Passing the address lets the callee see and fill the cached pointer itself, even when
		// building the outer class leads back to this function through FuncInfo.
		UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_UParameterKinds_Inputs_Statics::FuncParams);
	}
	return ReturnFunction;
}
// Thunk that the script VM runs for Inputs. It moves the arguments from the script call into
// locals, calls the method on the current object and stores the returned bool at the result
// address.
DEFINE_FUNCTION(UParameterKinds::execInputs)
{
	// Each P_GET line evaluates the next argument of the script call, so these lines must stand in
	// signature order. Swapping Name and Label, for example, would read the name argument as a
	// text.
	P_GET_PROPERTY(FStrProperty,Z_Param_Text);
	P_GET_PROPERTY(FStrProperty,Z_Param_ConstText);
	P_GET_UBOOL(Z_Param_bFlag);
	P_GET_ENUM(EParameterMode,Z_Param_Mode);
	// Read as a byte to match the byte property, and turned into the enum only in the call below:
	// 1 becomes PP_On.
	P_GET_PROPERTY(FByteProperty,Z_Param_Plain);
	P_GET_TARRAY(FString,Z_Param_Lines);
	// The _REF form declares a reference, in line with the OutParm flag on Bytes. Lines just above
	// uses the plain form and is read into a local array.
	P_GET_TARRAY_REF(uint8,Z_Param_Out_Bytes);
	P_GET_TMAP(FName,int32,Z_Param_Counts);
	P_GET_STRUCT_REF(FParameterRecord,Z_Param_Out_Record);
	P_GET_OBJECT(UObject,Z_Param_Object);
	// The argument is read as a bare UClass pointer, because a class reference is also an object
	// reference. It converts to TSubclassOf<UObject> when it is passed to Inputs.
	P_GET_OBJECT(UClass,Z_Param_Class);
	P_GET_SOFTOBJECT(TSoftObjectPtr<UObject>,Z_Param_Soft);
	P_GET_PROPERTY(FNameProperty,Z_Param_Name);
	P_GET_PROPERTY(FTextProperty,Z_Param_Label);
	P_GET_PROPERTY(FInt64Property,Z_Param_Big);
	P_GET_PROPERTY(FDoubleProperty,Z_Param_Ratio);
	// Steps over the marker that ends the argument list. It has to follow the last P_GET and
	// precede the native call, or the VM would continue from the wrong place in the bytecode.
	P_FINISH;
	// Opens a scope that P_NATIVE_END closes. Where script timing is compiled in, the time inside
	// counts as native code; the argument reads stay outside because evaluating them can itself
	// run script.
	P_NATIVE_BEGIN;
	*(bool*)Z_Param__Result=P_THIS->Inputs(FString(Z_Param_Text),FString(Z_Param_ConstText),Z_Param_bFlag,Z_Param_Mode,EParameterPlain(Z_Param_Plain),TArray<FString>(Z_Param_Lines),Z_Param_Out_Bytes,TMap<FName, int32>(Z_Param_Counts),Z_Param_Out_Record,Z_Param_Object,Z_Param_Class,Z_Param_Soft,Z_Param_Name,Z_Param_Label,Z_Param_Big,Z_Param_Ratio);
	P_NATIVE_END;
}
// End Class UParameterKinds Function Inputs

// Begin Class UParameterKinds Function ListObjects
struct ParameterKinds_eventListObjects_Parms
{
	// ListObjects takes no arguments, so the frame is just the returned array.
	TArray<UObject*> ReturnValue;
};
struct Z_Construct_UFunction_UParameterKinds_ListObjects_Statics
{
	static const UECodeGen_Private::FObjectPropertyParams NewProp_ReturnValue_Inner;
	static const UECodeGen_Private::FArrayPropertyParams NewProp_ReturnValue;
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static const UECodeGen_Private::FFunctionParams FuncParams;
};
// Describes one UObject pointer in the returned array. It has no return flag, since only the array
// as a whole is the return value.
const UECodeGen_Private::FObjectPropertyParams Z_Construct_UFunction_UParameterKinds_ListObjects_Statics::NewProp_ReturnValue_Inner = {
	.NameUTF8 = "ReturnValue",
	.PropertyFlags = CPF_None,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Object,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = 0,
	.ClassFunc = Z_Construct_UClass_UObject_NoRegister,
};
const UECodeGen_Private::FArrayPropertyParams Z_Construct_UFunction_UParameterKinds_ListObjects_Statics::NewProp_ReturnValue = {
	.NameUTF8 = "ReturnValue",
	.PropertyFlags = CPF_Parm | CPF_OutParm | CPF_ReturnParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Array,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventListObjects_Parms, ReturnValue),
	.ArrayOps = &UECodeGen_Private::TScriptArrayOps<decltype(ParameterKinds_eventListObjects_Parms::ReturnValue)>::Ops,
};
// The element table stands directly before its array, in the same child-before-owner order that
// the engine expects for Inputs.
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UFunction_UParameterKinds_ListObjects_Statics::PropPointers[] = {
	&Z_Construct_UFunction_UParameterKinds_ListObjects_Statics::NewProp_ReturnValue_Inner,
	&Z_Construct_UFunction_UParameterKinds_ListObjects_Statics::NewProp_ReturnValue,
};
// FUNC_HasOutParms is absent although the return value has OutParm, because the function flag
// concerns parameters passed by reference and there are none here.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_UParameterKinds_ListObjects_Statics::FuncParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UClass_UParameterKinds,
	.SuperFunc = nullptr,
	.NameUTF8 = "ListObjects",
	.PropertyArray = Z_Construct_UFunction_UParameterKinds_ListObjects_Statics::PropPointers,
	.NumProperties = UE_ARRAY_COUNT(Z_Construct_UFunction_UParameterKinds_ListObjects_Statics::PropPointers),
	.StructureSize = sizeof(ParameterKinds_eventListObjects_Parms),
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.FunctionFlags = (EFunctionFlags)(FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable),
};
UFunction* Z_Construct_UFunction_UParameterKinds_ListObjects()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_UParameterKinds_ListObjects_Statics::FuncParams);
	}
	return ReturnFunction;
}
DEFINE_FUNCTION(UParameterKinds::execListObjects)
{
	// Needed even without arguments, since the script call still ends with the marker that has to
	// be stepped over.
	P_FINISH;
	P_NATIVE_BEGIN;
	*(TArray<UObject*>*)Z_Param__Result=P_THIS->ListObjects();
	P_NATIVE_END;
}
// End Class UParameterKinds Function ListObjects

// Begin Class UParameterKinds Function MakeRecord
struct ParameterKinds_eventMakeRecord_Parms
{
	// The default of 3 from the header appears neither in this frame nor in its property table.
	// The thunk passes on whatever number the call supplies.
	int32 Value;
	FParameterRecord ReturnValue;
};
struct Z_Construct_UFunction_UParameterKinds_MakeRecord_Statics
{
	static const UECodeGen_Private::FIntPropertyParams NewProp_Value;
	static const UECodeGen_Private::FStructPropertyParams NewProp_ReturnValue;
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static const UECodeGen_Private::FFunctionParams FuncParams;
};
const UECodeGen_Private::FIntPropertyParams Z_Construct_UFunction_UParameterKinds_MakeRecord_Statics::NewProp_Value = {
	.NameUTF8 = "Value",
	.PropertyFlags = CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Int,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventMakeRecord_Parms, Value),
};
// The record is returned by value, so it gets the return flags and a place in the frame after
// Value. Its type again comes from the constructor function, which ties this function to
// FParameterRecord.
const UECodeGen_Private::FStructPropertyParams Z_Construct_UFunction_UParameterKinds_MakeRecord_Statics::NewProp_ReturnValue = {
	.NameUTF8 = "ReturnValue",
	.PropertyFlags = CPF_Parm | CPF_OutParm | CPF_ReturnParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Struct,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventMakeRecord_Parms, ReturnValue),
	.ScriptStructFunc = Z_Construct_UScriptStruct_FParameterRecord,
};
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UFunction_UParameterKinds_MakeRecord_Statics::PropPointers[] = {
	&Z_Construct_UFunction_UParameterKinds_MakeRecord_Statics::NewProp_Value,
	&Z_Construct_UFunction_UParameterKinds_MakeRecord_Statics::NewProp_ReturnValue,
};
// FUNC_Static comes from the C++ static keyword and goes with a thunk that needs no object.
// BlueprintPure in the header gives both the pure and the callable flag, so a pure function is
// callable as well.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_UParameterKinds_MakeRecord_Statics::FuncParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UClass_UParameterKinds,
	.SuperFunc = nullptr,
	.NameUTF8 = "MakeRecord",
	.PropertyArray = Z_Construct_UFunction_UParameterKinds_MakeRecord_Statics::PropPointers,
	.NumProperties = UE_ARRAY_COUNT(Z_Construct_UFunction_UParameterKinds_MakeRecord_Statics::PropPointers),
	.StructureSize = sizeof(ParameterKinds_eventMakeRecord_Parms),
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.FunctionFlags = (EFunctionFlags)(FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_HasDefaults | FUNC_BlueprintCallable | FUNC_BlueprintPure),
};
UFunction* Z_Construct_UFunction_UParameterKinds_MakeRecord()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_UParameterKinds_MakeRecord_Statics::FuncParams);
	}
	return ReturnFunction;
}
// Calls through the class name and not P_THIS, because a static method has no object. With an
// argument of 7, Z_Param_Value is 7 and the whole returned record is assigned at the result
// address.
DEFINE_FUNCTION(UParameterKinds::execMakeRecord)
{
	P_GET_PROPERTY(FIntProperty,Z_Param_Value);
	P_FINISH;
	P_NATIVE_BEGIN;
	*(FParameterRecord*)Z_Param__Result=UParameterKinds::MakeRecord(Z_Param_Value);
	P_NATIVE_END;
}
// End Class UParameterKinds Function MakeRecord

// Begin Class UParameterKinds Function Outputs
struct ParameterKinds_eventOutputs_Parms
{
	// The frame holds plain values where the signature has references, so UParameterKinds*&
	// becomes a UParameterKinds* member. The property flags alone carry the fact that these are
	// outputs. There is no ReturnValue member because Outputs returns void.
	bool bSuccess;
	FString Text;
	EParameterMode Mode;
	TEnumAsByte<EParameterPlain> Plain;
	TArray<FString> Lines;
	TMap<FName, int32> Counts;
	FParameterRecord Record;
	UParameterKinds* Object;
	TSubclassOf<UObject> Class;
	int32 InOut;
};
struct Z_Construct_UFunction_UParameterKinds_Outputs_Statics
{
	static void NewProp_bSuccess_SetBit(void* Obj);
	static const UECodeGen_Private::FBoolPropertyParams NewProp_bSuccess;
	static const UECodeGen_Private::FStrPropertyParams NewProp_Text;
	static const UECodeGen_Private::FBytePropertyParams NewProp_Mode_Underlying;
	static const UECodeGen_Private::FEnumPropertyParams NewProp_Mode;
	static const UECodeGen_Private::FBytePropertyParams NewProp_Plain;
	static const UECodeGen_Private::FStrPropertyParams NewProp_Lines_Inner;
	static const UECodeGen_Private::FArrayPropertyParams NewProp_Lines;
	static const UECodeGen_Private::FIntPropertyParams NewProp_Counts_ValueProp;
	static const UECodeGen_Private::FNamePropertyParams NewProp_Counts_Key_KeyProp;
	static const UECodeGen_Private::FMapPropertyParams NewProp_Counts;
	static const UECodeGen_Private::FStructPropertyParams NewProp_Record;
	static const UECodeGen_Private::FObjectPropertyParams NewProp_Object;
	static const UECodeGen_Private::FClassPropertyParams NewProp_Class;
	static const UECodeGen_Private::FIntPropertyParams NewProp_InOut;
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static const UECodeGen_Private::FFunctionParams FuncParams;
};
// The cast must name the frame of this function. With the frame of Inputs the probe would report
// where a member of that struct lies.
UE_SETBIT_FUNCTION void Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_bSuccess_SetBit(void* Obj)
{
	((ParameterKinds_eventOutputs_Parms*)Obj)->bSuccess = 1;
}
// A non-const reference gives OutParm without ReferenceParm. Blueprint shows such a parameter as
// an output pin, so the caller supplies no starting value.
const UECodeGen_Private::FBoolPropertyParams Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_bSuccess = {
	.NameUTF8 = "bSuccess",
	.PropertyFlags = CPF_Parm | CPF_OutParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Bool | UECodeGen_Private::EPropertyGenFlags::NativeBool,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.ElementSize = sizeof(bool),
	.SizeOfOuter = sizeof(ParameterKinds_eventOutputs_Parms),
	.SetBitFunc = &NewProp_bSuccess_SetBit,
};
const UECodeGen_Private::FStrPropertyParams Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Text = {
	.NameUTF8 = "Text",
	.PropertyFlags = CPF_Parm | CPF_OutParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Str,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventOutputs_Parms, Text),
};
// The child has no out flag; the direction is stated only on Mode, its owner.
const UECodeGen_Private::FBytePropertyParams Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Mode_Underlying = {
	.NameUTF8 = "UnderlyingType",
	.PropertyFlags = CPF_None,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Byte,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = 0,
	.EnumFunc = nullptr,
};
const UECodeGen_Private::FEnumPropertyParams Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Mode = {
	.NameUTF8 = "Mode",
	.PropertyFlags = CPF_Parm | CPF_OutParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Enum,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventOutputs_Parms, Mode),
	.EnumFunc = Z_Construct_UEnum_Golden_EParameterMode,
};
// The same one-table form as Plain in Inputs, with OutParm added. Because the property covers a
// single byte, the thunk has to hand Outputs a reference to byte-sized storage.
const UECodeGen_Private::FBytePropertyParams Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Plain = {
	.NameUTF8 = "Plain",
	.PropertyFlags = CPF_Parm | CPF_OutParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Byte,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventOutputs_Parms, Plain),
	.EnumFunc = Z_Construct_UEnum_Golden_EParameterPlain,
};
const UECodeGen_Private::FStrPropertyParams Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Lines_Inner = {
	.NameUTF8 = "Lines",
	.PropertyFlags = CPF_None,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Str,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = 0,
};
const UECodeGen_Private::FArrayPropertyParams Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Lines = {
	.NameUTF8 = "Lines",
	.PropertyFlags = CPF_Parm | CPF_OutParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Array,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventOutputs_Parms, Lines),
	.ArrayOps = &UECodeGen_Private::TScriptArrayOps<decltype(ParameterKinds_eventOutputs_Parms::Lines)>::Ops,
};
const UECodeGen_Private::FIntPropertyParams Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Counts_ValueProp = {
	.NameUTF8 = "Counts",
	.PropertyFlags = CPF_None,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Int,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = 0,
};
const UECodeGen_Private::FNamePropertyParams Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Counts_Key_KeyProp = {
	.NameUTF8 = "Counts_Key",
	.PropertyFlags = CPF_None,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Name,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = 0,
};
// The out flag sits on the map only. The key and value tables match those of Inputs because they
// describe FName and int32, whatever the direction of the parameter.
const UECodeGen_Private::FMapPropertyParams Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Counts = {
	.NameUTF8 = "Counts",
	.PropertyFlags = CPF_Parm | CPF_OutParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Map,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventOutputs_Parms, Counts),
	.MapOps = &UECodeGen_Private::TScriptMapOps<decltype(ParameterKinds_eventOutputs_Parms::Counts)>::Ops,
};
const UECodeGen_Private::FStructPropertyParams Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Record = {
	.NameUTF8 = "Record",
	.PropertyFlags = CPF_Parm | CPF_OutParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Struct,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventOutputs_Parms, Record),
	.ScriptStructFunc = Z_Construct_UScriptStruct_FParameterRecord,
};
// The parameter type is the very class that owns this function. The NoRegister function resolves
// it through StaticClass(), so looking up the type does not start another construction of the
// class.
const UECodeGen_Private::FObjectPropertyParams Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Object = {
	.NameUTF8 = "Object",
	.PropertyFlags = CPF_Parm | CPF_OutParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Object,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventOutputs_Parms, Object),
	.ClassFunc = Z_Construct_UClass_UParameterKinds_NoRegister,
};
// The wrapper flag stays beside OutParm here. The thunk therefore binds a TSubclassOf reference
// instead of reading a bare UClass pointer as it does for Inputs.
const UECodeGen_Private::FClassPropertyParams Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Class = {
	.NameUTF8 = "Class",
	.PropertyFlags = CPF_Parm | CPF_OutParm | CPF_UObjectWrapper,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Class,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventOutputs_Parms, Class),
	.ClassFunc = Z_Construct_UClass_UClass_NoRegister,
	.MetaClassFunc = Z_Construct_UClass_UObject_NoRegister,
};
// ReferenceParm comes from UPARAM(ref) and sets InOut apart from the other nine parameters. If the
// caller's variable holds 5, Outputs can read 5 and then put a new number in the same place.
const UECodeGen_Private::FIntPropertyParams Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_InOut = {
	.NameUTF8 = "InOut",
	.PropertyFlags = CPF_Parm | CPF_OutParm | CPF_ReferenceParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Int,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(ParameterKinds_eventOutputs_Parms, InOut),
};
// The 14 entries are 10 parameters and 4 children: the number under Mode, the element of Lines and
// the two halves of Counts. As before, the children have to stay directly in front of their
// owners.
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UFunction_UParameterKinds_Outputs_Statics::PropPointers[] = {
	&Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_bSuccess,
	&Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Text,
	&Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Mode_Underlying,
	&Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Mode,
	&Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Plain,
	&Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Lines_Inner,
	&Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Lines,
	&Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Counts_ValueProp,
	&Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Counts_Key_KeyProp,
	&Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Counts,
	&Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Record,
	&Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Object,
	&Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_Class,
	&Z_Construct_UFunction_UParameterKinds_Outputs_Statics::NewProp_InOut,
};
// All ten parameters are non-const references, so FUNC_HasOutParms here stands for values that
// really come back to the caller.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_UParameterKinds_Outputs_Statics::FuncParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UClass_UParameterKinds,
	.SuperFunc = nullptr,
	.NameUTF8 = "Outputs",
	.PropertyArray = Z_Construct_UFunction_UParameterKinds_Outputs_Statics::PropPointers,
	.NumProperties = UE_ARRAY_COUNT(Z_Construct_UFunction_UParameterKinds_Outputs_Statics::PropPointers),
	.StructureSize = sizeof(ParameterKinds_eventOutputs_Parms),
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.FunctionFlags = (EFunctionFlags)(FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasOutParms | FUNC_BlueprintCallable),
};
UFunction* Z_Construct_UFunction_UParameterKinds_Outputs()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_UParameterKinds_Outputs_Statics::FuncParams);
	}
	return ReturnFunction;
}
// Binds all ten parameters as references, so what Outputs writes lands directly in the storage
// supplied for the call and needs no copying back. Z_Param__Result is left alone because the
// method returns void.
DEFINE_FUNCTION(UParameterKinds::execOutputs)
{
	P_GET_UBOOL_REF(Z_Param_Out_bSuccess);
	P_GET_PROPERTY_REF(FStrProperty,Z_Param_Out_Text);
	P_GET_ENUM_REF(EParameterMode,Z_Param_Out_Mode);
	P_GET_PROPERTY_REF(FByteProperty,Z_Param_Out_Plain);
	P_GET_TARRAY_REF(FString,Z_Param_Out_Lines);
	P_GET_TMAP_REF(FName,int32,Z_Param_Out_Counts);
	P_GET_STRUCT_REF(FParameterRecord,Z_Param_Out_Record);
	P_GET_OBJECT_REF(UParameterKinds,Z_Param_Out_Object);
	// P_GET_OBJECT_REF adds the pointer star to its type by itself. The NO_PTR form takes the type
	// as written, which the wrapper TSubclassOf<UObject> needs.
	P_GET_OBJECT_REF_NO_PTR(TSubclassOf<UObject>,Z_Param_Out_Class);
	P_GET_PROPERTY_REF(FIntProperty,Z_Param_Out_InOut);
	P_FINISH;
	P_NATIVE_BEGIN;
	// Plain was bound as a reference to a byte, and the cast views it as TEnumAsByte, which also
	// holds one byte. A reference to the bare enum could reach beyond that byte, which is why the
	// header uses the wrapper for this output.
	P_THIS->Outputs(Z_Param_Out_bSuccess,Z_Param_Out_Text,(EParameterMode&)(Z_Param_Out_Mode),(TEnumAsByte<EParameterPlain>&)(Z_Param_Out_Plain),Z_Param_Out_Lines,Z_Param_Out_Counts,Z_Param_Out_Record,Z_Param_Out_Object,Z_Param_Out_Class,Z_Param_Out_InOut);
	P_NATIVE_END;
	// Garbage collection can spread its reachability pass over several frames. Outputs writes
	// through raw references, which the collector does not notice, so new targets are marked by
	// hand while such a pass is pending. This has to come after the call, when the final values
	// are known. Object and Class are the only outputs that hold direct object references.
	if (IsIncrementalReachabilityAnalysisPending())
	{
		UE::GC::MarkAsReachable(Z_Param_Out_Object);
		UE::GC::MarkAsReachable(Z_Param_Out_Class);
	}
}
// End Class UParameterKinds Function Outputs

// Begin Class UParameterKinds
void UParameterKinds::StaticRegisterNativesUParameterKinds()
{
	UClass* Class = UParameterKinds::StaticClass();
	// Connects function names to thunks. When a UFunction is bound, its native code is looked up
	// by name in the class, so each string has to equal the NameUTF8 in the matching FuncParams.
	static const FNameNativePtrPair Funcs[] = {
		{ "Inputs", &UParameterKinds::execInputs },
		{ "ListObjects", &UParameterKinds::execListObjects },
		{ "MakeRecord", &UParameterKinds::execMakeRecord },
		{ "Outputs", &UParameterKinds::execOutputs },
	};
	FNativeFunctionRegistrar::RegisterFunctions(Class, Funcs, UE_ARRAY_COUNT(Funcs));
}
// Defines the registration info that the construct function below checks, along with the code
// behind StaticClass(). As the macro name says, it does not register the class by itself; the
// static object at the end does that.
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UParameterKinds);
// Gives the class object without linking its functions, which is the work of
// Z_Construct_UClass_UParameterKinds. Code holding this pointer cannot count on the functions
// being present yet.
UClass* Z_Construct_UClass_UParameterKinds_NoRegister()
{
	return UParameterKinds::StaticClass();
}
struct Z_Construct_UClass_UParameterKinds_Statics
{
	static UObject* (*const DependentSingletons[])();
	// Pairs each function constructor with its name, so the functions are made while the class is
	// being constructed. A new UFUNCTION needs a row here and one in Funcs above: this row yields
	// the UFunction, the other its thunk.
	static constexpr FClassFunctionLinkInfo FuncInfo[] = {
		{ &Z_Construct_UFunction_UParameterKinds_Inputs, "Inputs" },
		{ &Z_Construct_UFunction_UParameterKinds_ListObjects, "ListObjects" },
		{ &Z_Construct_UFunction_UParameterKinds_MakeRecord, "MakeRecord" },
		{ &Z_Construct_UFunction_UParameterKinds_Outputs, "Outputs" },
	};
	// The compiler works out from the C++ type whether the class is abstract, so the value follows
	// the class when pure virtual methods are added or removed.
	static constexpr FCppClassTypeInfoStatic StaticCppClassTypeInfo = { TCppClassTypeTraits<UParameterKinds>::IsAbstract };
	static const UECodeGen_Private::FClassParams ClassParams;
};
// These must exist before the class is built: the superclass and the package that contains it. The
// casts bring the two different return types to the one pointer type of the array.
UObject* (*const Z_Construct_UClass_UParameterKinds_Statics::DependentSingletons[])() = {
	(UObject* (*)())Z_Construct_UClass_UObject,
	(UObject* (*)())Z_Construct_UPackage__Script_Golden,
};
// PropertyArray is null with a count of 0 because UParameterKinds declares no UPROPERTY, and the
// config name is null because the class names no config file. ClassNoRegisterFunc supplies the
// bare class object that ConstructUClass then completes.
const UECodeGen_Private::FClassParams Z_Construct_UClass_UParameterKinds_Statics::ClassParams = {
	.ClassNoRegisterFunc = &UParameterKinds::StaticClass,
	.ClassConfigNameUTF8 = nullptr,
	.CppClassInfo = &Z_Construct_UClass_UParameterKinds_Statics::StaticCppClassTypeInfo,
	.DependencySingletonFuncArray = Z_Construct_UClass_UParameterKinds_Statics::DependentSingletons,
	.FunctionLinkArray = Z_Construct_UClass_UParameterKinds_Statics::FuncInfo,
	.PropertyArray = nullptr,
	.NumProperties = 0,
	.NumDependencySingletons = UE_ARRAY_COUNT(Z_Construct_UClass_UParameterKinds_Statics::DependentSingletons),
	.NumFunctions = UE_ARRAY_COUNT(Z_Construct_UClass_UParameterKinds_Statics::FuncInfo),
	.ClassFlags = (EClassFlags)(0),
};
// Unlike the enums and the struct, a class keeps its fully constructed result in OuterSingleton,
// and StaticClass() uses the inner one. A null here therefore means that the class is not
// completed yet, even if StaticClass() already returns an object.
UClass* Z_Construct_UClass_UParameterKinds()
{
	if (!Z_Registration_Info_UClass_UParameterKinds.OuterSingleton)
	{
		UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_UParameterKinds.OuterSingleton, Z_Construct_UClass_UParameterKinds_Statics::ClassParams);
	}
	return Z_Registration_Info_UClass_UParameterKinds.OuterSingleton;
}
template<> UClass* StaticClass<UParameterKinds>()
{
	return UParameterKinds::StaticClass();
}
// A definition outside the class needs a declaration inside it. The header text has none, so it
// has to come from GENERATED_BODY().
UParameterKinds::~UParameterKinds() {}
// End Class UParameterKinds

// Begin Registration
struct Z_CompiledInDeferFile_FID_Golden_ParameterKinds_h_Statics
{
	// The rows point to the cached accessors and not to the Z_Construct functions, so running one
	// fills both the outer and the inner singleton. The address of the registration info lets the
	// engine work on the same cache that the accessors check.
	static constexpr FEnumRegisterCompiledInInfo EnumInfo[] = {
		{ EParameterMode_StaticEnum, TEXT("EParameterMode"), &Z_Registration_Info_UEnum_EParameterMode },
		{ EParameterPlain_StaticEnum, TEXT("EParameterPlain"), &Z_Registration_Info_UEnum_EParameterPlain },
	};
	// NewStructOps is listed beside the accessor so that the engine can obtain the C++ operations
	// before the UScriptStruct itself is built.
	static constexpr FStructRegisterCompiledInInfo ScriptStructInfo[] = {
		{ FParameterRecord::StaticStruct, Z_Construct_UScriptStruct_FParameterRecord_Statics::NewStructOps, TEXT("ParameterRecord"), &Z_Registration_Info_UScriptStruct_ParameterRecord },
	};
	// Gives both the full constructor and StaticClass, matching the two stages in which a class
	// comes into being. The text name keeps its U prefix here, whereas the struct row above drops
	// the F.
	static constexpr FClassRegisterCompiledInInfo ClassInfo[] = {
		{ Z_Construct_UClass_UParameterKinds, UParameterKinds::StaticClass, TEXT("UParameterKinds"), &Z_Registration_Info_UClass_UParameterKinds },
	};
};
// The constructor of this static object runs during static initialisation, when the module is
// loaded, and only hands over the tables; the reflection objects are built later from the recorded
// entries. The tables go in as classes, structs, then enums, each followed by its count, here 1, 1
// and 2.
static FRegisterCompiledInInfo Z_CompiledInDeferFile_FID_Golden_ParameterKinds_h(
	TEXT("/Script/Golden"),
	Z_CompiledInDeferFile_FID_Golden_ParameterKinds_h_Statics::ClassInfo, UE_ARRAY_COUNT(Z_CompiledInDeferFile_FID_Golden_ParameterKinds_h_Statics::ClassInfo),
	Z_CompiledInDeferFile_FID_Golden_ParameterKinds_h_Statics::ScriptStructInfo, UE_ARRAY_COUNT(Z_CompiledInDeferFile_FID_Golden_ParameterKinds_h_Statics::ScriptStructInfo),
	Z_CompiledInDeferFile_FID_Golden_ParameterKinds_h_Statics::EnumInfo, UE_ARRAY_COUNT(Z_CompiledInDeferFile_FID_Golden_ParameterKinds_h_Statics::EnumInfo));
// End Registration

PRAGMA_ENABLE_DEPRECATION_WARNINGS
