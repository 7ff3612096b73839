// Reflection code written by the header tool from FunctionKinds.h; changes here are lost when it runs again.

#include "UObject/GeneratedCppIncludes.h"
#include "FunctionKinds.h"

// Covers everything up to the matching enable macro at the end, including the includes'
// declarations that are used from here on.
PRAGMA_DISABLE_DEPRECATION_WARNINGS

// Cross-module references
UClass* Z_Construct_UClass_UFunctionKinds();
UClass* Z_Construct_UClass_UFunctionKinds_NoRegister();
UClass* Z_Construct_UClass_UObject();
// Needed only as the type of GetTexture's result, so the class pointer is enough and its full
// construction isn't asked for.
UClass* Z_Construct_UClass_UTexture2D_NoRegister();
UFunction* Z_Construct_UFunction_UFunctionKinds_GetTexture();
UFunction* Z_Construct_UFunction_UFunctionKinds_NotFromScripts();
UFunction* Z_Construct_UFunction_UFunctionKinds_Plain();
UFunction* Z_Construct_UFunction_UFunctionKinds_Protected();
UFunction* Z_Construct_UFunction_UFunctionKinds_Pure();
UFunction* Z_Construct_UFunction_UFunctionKinds_ReceiveTick();
UFunction* Z_Construct_UFunction_UFunctionKinds_Static();
// The package that holds this class; it is one of the two dependencies listed for the class
// further down.
UPackage* Z_Construct_UPackage__Script_Golden();

// Begin Class UFunctionKinds Function GetTexture
static FName NAME_UFunctionKinds_GetTexture = FName(TEXT("GetTexture"));
// The record that carries GetTexture's result when the call goes through ProcessEvent. The
// property description below takes its offset from it.
struct FunctionKinds_eventGetTexture_Parms
{
	UTexture2D* ReturnValue;

	// Sets the pointer to null, so a script override that never assigns a result returns null
	// rather than a stray address.
	FunctionKinds_eventGetTexture_Parms()
		: ReturnValue()
	{
	}
};
// The body of the native event, so C++ callers reach a script override too. It looks up the
// function on the object's actual class and then picks between the script version and the C++ one.
UTexture2D* UFunctionKinds::GetTexture()
{
	FunctionKinds_eventGetTexture_Parms Parms;
	UFunction* Func = FindFunctionChecked(NAME_UFunctionKinds_GetTexture);
	// The function found belongs to the most derived class that defines it. If that class isn't
	// native, a script has overridden the event.
	if (!Func->GetOwnerClass()->HasAnyClassFlags(CLASS_Native))
	{
		// The override writes its result into Parms, which is why the result is read from there
		// after the call.
		this->ProcessEvent(Func,&Parms);
		return Parms.ReturnValue;
	}
	else
	{
		// No override exists, so the C++ body is called directly and the parameter record stays
		// unused.
		return GetTexture_Implementation();
	}
}
struct Z_Construct_UFunction_UFunctionKinds_GetTexture_Statics
{
	static const UECodeGen_Private::FObjectPropertyParams NewProp_ReturnValue;
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static const UECodeGen_Private::FFunctionParams FuncParams;
};
// A result carries three flags: it is a parameter of the record, an output, and the return value.
// ClassFunc limits it to UTexture2D.
const UECodeGen_Private::FObjectPropertyParams Z_Construct_UFunction_UFunctionKinds_GetTexture_Statics::NewProp_ReturnValue = {
	.NameUTF8 = "ReturnValue",
	.PropertyFlags = CPF_Parm | CPF_OutParm | CPF_ReturnParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Object,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(FunctionKinds_eventGetTexture_Parms, ReturnValue),
	.ClassFunc = Z_Construct_UClass_UTexture2D_NoRegister,
};
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UFunction_UFunctionKinds_GetTexture_Statics::PropPointers[] = {
	&Z_Construct_UFunction_UFunctionKinds_GetTexture_Statics::NewProp_ReturnValue,
};
// FUNC_Event and FUNC_BlueprintEvent make it overridable, and FUNC_Final is absent for the same
// reason. FUNC_BlueprintCallable is absent too, as the declaration doesn't ask for it.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_UFunctionKinds_GetTexture_Statics::FuncParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UClass_UFunctionKinds,
	.SuperFunc = nullptr,
	.NameUTF8 = "GetTexture",
	.PropertyArray = Z_Construct_UFunction_UFunctionKinds_GetTexture_Statics::PropPointers,
	.NumProperties = UE_ARRAY_COUNT(Z_Construct_UFunction_UFunctionKinds_GetTexture_Statics::PropPointers),
	.StructureSize = sizeof(FunctionKinds_eventGetTexture_Parms),
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.FunctionFlags = (EFunctionFlags)(FUNC_Native | FUNC_Event | FUNC_Public | FUNC_BlueprintEvent),
};
// Builds the function object on first use and keeps it; the class's function list holds the
// address of this routine.
UFunction* Z_Construct_UFunction_UFunctionKinds_GetTexture()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_UFunctionKinds_GetTexture_Statics::FuncParams);
	}
	return ReturnFunction;
}
// Calls GetTexture_Implementation and not GetTexture. The latter would look the function up again
// and, with a script override that calls its parent, lead back into that override without end.
DEFINE_FUNCTION(UFunctionKinds::execGetTexture)
{
	// Needed even with no arguments to read, because it steps past the end of the argument list.
	P_FINISH;
	P_NATIVE_BEGIN;
	*(UTexture2D**)Z_Param__Result=P_THIS->GetTexture_Implementation();
	P_NATIVE_END;
}
// End Class UFunctionKinds Function GetTexture

// Begin Class UFunctionKinds Function NotFromScripts
struct FunctionKinds_eventNotFromScripts_Parms
{
	// A string needs no written constructor for the record, since it starts out empty by itself.
	FString ReturnValue;
};
struct Z_Construct_UFunction_UFunctionKinds_NotFromScripts_Statics
{
	static const UECodeGen_Private::FStrPropertyParams NewProp_ReturnValue;
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static const UECodeGen_Private::FFunctionParams FuncParams;
};
// The same three flags as for any result here; only the property kind changes, to a string.
const UECodeGen_Private::FStrPropertyParams Z_Construct_UFunction_UFunctionKinds_NotFromScripts_Statics::NewProp_ReturnValue = {
	.NameUTF8 = "ReturnValue",
	.PropertyFlags = CPF_Parm | CPF_OutParm | CPF_ReturnParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Str,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(FunctionKinds_eventNotFromScripts_Parms, ReturnValue),
};
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UFunction_UFunctionKinds_NotFromScripts_Statics::PropPointers[] = {
	&Z_Construct_UFunction_UFunctionKinds_NotFromScripts_Statics::NewProp_ReturnValue,
};
// A bare UFUNCTION() gives neither FUNC_BlueprintCallable nor an event flag, so the function is
// known to reflection but isn't offered to Blueprint graphs.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_UFunctionKinds_NotFromScripts_Statics::FuncParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UClass_UFunctionKinds,
	.SuperFunc = nullptr,
	.NameUTF8 = "NotFromScripts",
	.PropertyArray = Z_Construct_UFunction_UFunctionKinds_NotFromScripts_Statics::PropPointers,
	.NumProperties = UE_ARRAY_COUNT(Z_Construct_UFunction_UFunctionKinds_NotFromScripts_Statics::PropPointers),
	.StructureSize = sizeof(FunctionKinds_eventNotFromScripts_Parms),
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.FunctionFlags = (EFunctionFlags)(FUNC_Final | FUNC_Native | FUNC_Public),
};
// Follows the same build-once pattern, with its own static pointer.
UFunction* Z_Construct_UFunction_UFunctionKinds_NotFromScripts()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_UFunctionKinds_NotFromScripts_Statics::FuncParams);
	}
	return ReturnFunction;
}
// Calls the method itself: it isn't an event, so there is no separate _Implementation to aim for.
DEFINE_FUNCTION(UFunctionKinds::execNotFromScripts)
{
	P_FINISH;
	P_NATIVE_BEGIN;
	*(FString*)Z_Param__Result=P_THIS->NotFromScripts();
	P_NATIVE_END;
}
// End Class UFunctionKinds Function NotFromScripts

// Begin Class UFunctionKinds Function Plain
struct Z_Construct_UFunction_UFunctionKinds_Plain_Statics
{
	// With neither parameters nor a result there is nothing to describe but the function itself,
	// and no parameter record is declared.
	static const UECodeGen_Private::FFunctionParams FuncParams;
};
// A null property array goes with a count and a structure size of 0; all three would change
// together once a parameter is added.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_UFunctionKinds_Plain_Statics::FuncParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UClass_UFunctionKinds,
	.SuperFunc = nullptr,
	.NameUTF8 = "Plain",
	.PropertyArray = nullptr,
	.NumProperties = 0,
	.StructureSize = 0,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.FunctionFlags = (EFunctionFlags)(FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable),
};
UFunction* Z_Construct_UFunction_UFunctionKinds_Plain()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_UFunctionKinds_Plain_Statics::FuncParams);
	}
	return ReturnFunction;
}
// Plain returns nothing, so the result address is left alone.
DEFINE_FUNCTION(UFunctionKinds::execPlain)
{
	P_FINISH;
	P_NATIVE_BEGIN;
	P_THIS->Plain();
	P_NATIVE_END;
}
// End Class UFunctionKinds Function Plain

// Begin Class UFunctionKinds Function Protected
static FName NAME_UFunctionKinds_Protected = FName(TEXT("Protected"));
// Works like GetTexture above: a script override wins, otherwise the C++ body runs.
void UFunctionKinds::Protected()
{
	UFunction* Func = FindFunctionChecked(NAME_UFunctionKinds_Protected);
	if (!Func->GetOwnerClass()->HasAnyClassFlags(CLASS_Native))
	{
		// No record is passed, since the function has neither arguments nor a result to carry.
		this->ProcessEvent(Func,nullptr);
	}
	else
	{
		Protected_Implementation();
	}
}
struct Z_Construct_UFunction_UFunctionKinds_Protected_Statics
{
	static const UECodeGen_Private::FFunctionParams FuncParams;
};
// FUNC_Protected repeats the access level of the declaration. FUNC_BlueprintCallable is present
// here because BlueprintCallable is written beside BlueprintNativeEvent, which GetTexture lacks.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_UFunctionKinds_Protected_Statics::FuncParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UClass_UFunctionKinds,
	.SuperFunc = nullptr,
	.NameUTF8 = "Protected",
	.PropertyArray = nullptr,
	.NumProperties = 0,
	.StructureSize = 0,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.FunctionFlags = (EFunctionFlags)(FUNC_Native | FUNC_Event | FUNC_Protected | FUNC_BlueprintCallable | FUNC_BlueprintEvent),
};
// Hands out one shared function object, created when it is first asked for.
UFunction* Z_Construct_UFunction_UFunctionKinds_Protected()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_UFunctionKinds_Protected_Statics::FuncParams);
	}
	return ReturnFunction;
}
DEFINE_FUNCTION(UFunctionKinds::execProtected)
{
	P_FINISH;
	P_NATIVE_BEGIN;
	// Goes straight to the C++ body, so a script override that calls its parent version ends here
	// and isn't sent back to itself.
	P_THIS->Protected_Implementation();
	P_NATIVE_END;
}
// End Class UFunctionKinds Function Protected

// Begin Class UFunctionKinds Function Pure
struct FunctionKinds_eventPure_Parms
{
	// The result is the record's only field, as Pure takes no arguments.
	float ReturnValue;
};
struct Z_Construct_UFunction_UFunctionKinds_Pure_Statics
{
	static const UECodeGen_Private::FFloatPropertyParams NewProp_ReturnValue;
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static const UECodeGen_Private::FFunctionParams FuncParams;
};
// Describes the result as a single-precision float, matching the type of the field and the cast in
// execPure.
const UECodeGen_Private::FFloatPropertyParams Z_Construct_UFunction_UFunctionKinds_Pure_Statics::NewProp_ReturnValue = {
	.NameUTF8 = "ReturnValue",
	.PropertyFlags = CPF_Parm | CPF_OutParm | CPF_ReturnParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Float,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(FunctionKinds_eventPure_Parms, ReturnValue),
};
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UFunction_UFunctionKinds_Pure_Statics::PropPointers[] = {
	&Z_Construct_UFunction_UFunctionKinds_Pure_Statics::NewProp_ReturnValue,
};
// BlueprintPure sets FUNC_BlueprintPure together with FUNC_BlueprintCallable, and the const
// qualifier adds FUNC_Const.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_UFunctionKinds_Pure_Statics::FuncParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UClass_UFunctionKinds,
	.SuperFunc = nullptr,
	.NameUTF8 = "Pure",
	.PropertyArray = Z_Construct_UFunction_UFunctionKinds_Pure_Statics::PropPointers,
	.NumProperties = UE_ARRAY_COUNT(Z_Construct_UFunction_UFunctionKinds_Pure_Statics::PropPointers),
	.StructureSize = sizeof(FunctionKinds_eventPure_Parms),
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.FunctionFlags = (EFunctionFlags)(FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const),
};
UFunction* Z_Construct_UFunction_UFunctionKinds_Pure()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_UFunctionKinds_Pure_Statics::FuncParams);
	}
	return ReturnFunction;
}
// Writes through a float pointer, so the address the caller supplies must point to storage for a
// float.
DEFINE_FUNCTION(UFunctionKinds::execPure)
{
	P_FINISH;
	P_NATIVE_BEGIN;
	*(float*)Z_Param__Result=P_THIS->Pure();
	P_NATIVE_END;
}
// End Class UFunctionKinds Function Pure

// Begin Class UFunctionKinds Function ReceiveTick
static FName NAME_UFunctionKinds_ReceiveTick = FName(TEXT("ReceiveTick"));
// Carries the argument to the script. The event returns nothing, so there is no result field.
struct FunctionKinds_eventReceiveTick_Parms
{
	float DeltaSeconds;
};
// The whole C++ side of an implementable event. Unlike the native events, it has no
// _Implementation to fall back on and makes every call through ProcessEvent.
void UFunctionKinds::ReceiveTick(float DeltaSeconds)
{
	FunctionKinds_eventReceiveTick_Parms Parms;
	// The argument must be in the record before the call, because the script reads it from there.
	Parms.DeltaSeconds=DeltaSeconds;
	this->ProcessEvent(FindFunctionChecked(NAME_UFunctionKinds_ReceiveTick),&Parms);
}
struct Z_Construct_UFunction_UFunctionKinds_ReceiveTick_Statics
{
	static const UECodeGen_Private::FFloatPropertyParams NewProp_DeltaSeconds;
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static const UECodeGen_Private::FFunctionParams FuncParams;
};
// An input passed by value, so it carries CPF_Parm alone, without the output flags seen on
// results.
const UECodeGen_Private::FFloatPropertyParams Z_Construct_UFunction_UFunctionKinds_ReceiveTick_Statics::NewProp_DeltaSeconds = {
	.NameUTF8 = "DeltaSeconds",
	.PropertyFlags = CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Float,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(FunctionKinds_eventReceiveTick_Parms, DeltaSeconds),
};
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UFunction_UFunctionKinds_ReceiveTick_Statics::PropPointers[] = {
	&Z_Construct_UFunction_UFunctionKinds_ReceiveTick_Statics::NewProp_DeltaSeconds,
};
// FUNC_Native is missing: the function has no C++ entry point, so no exec function follows and the
// registration table for native code leaves it out. The DisplayName in the declaration doesn't
// alter NameUTF8.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_UFunctionKinds_ReceiveTick_Statics::FuncParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UClass_UFunctionKinds,
	.SuperFunc = nullptr,
	.NameUTF8 = "ReceiveTick",
	.PropertyArray = Z_Construct_UFunction_UFunctionKinds_ReceiveTick_Statics::PropPointers,
	.NumProperties = UE_ARRAY_COUNT(Z_Construct_UFunction_UFunctionKinds_ReceiveTick_Statics::PropPointers),
	.StructureSize = sizeof(FunctionKinds_eventReceiveTick_Parms),
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.FunctionFlags = (EFunctionFlags)(FUNC_Event | FUNC_Public | FUNC_BlueprintEvent),
};
// The function object is still built like the others, as the class must know the event for scripts
// to implement it.
UFunction* Z_Construct_UFunction_UFunctionKinds_ReceiveTick()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_UFunctionKinds_ReceiveTick_Statics::FuncParams);
	}
	return ReturnFunction;
}
// End Class UFunctionKinds Function ReceiveTick

// Begin Class UFunctionKinds Function Static
struct FunctionKinds_eventStatic_Parms
{
	// Arguments come first and the result last, the same order as in PropPointers below.
	int32 Value;
	int32 ReturnValue;
};
struct Z_Construct_UFunction_UFunctionKinds_Static_Statics
{
	static const UECodeGen_Private::FIntPropertyParams NewProp_Value;
	static const UECodeGen_Private::FIntPropertyParams NewProp_ReturnValue;
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static const UECodeGen_Private::FFunctionParams FuncParams;
};
// The argument and the result share the type int32 and differ in flags and offset only.
const UECodeGen_Private::FIntPropertyParams Z_Construct_UFunction_UFunctionKinds_Static_Statics::NewProp_Value = {
	.NameUTF8 = "Value",
	.PropertyFlags = CPF_Parm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Int,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(FunctionKinds_eventStatic_Parms, Value),
};
const UECodeGen_Private::FIntPropertyParams Z_Construct_UFunction_UFunctionKinds_Static_Statics::NewProp_ReturnValue = {
	.NameUTF8 = "ReturnValue",
	.PropertyFlags = CPF_Parm | CPF_OutParm | CPF_ReturnParm,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Int,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.Offset = STRUCT_OFFSET(FunctionKinds_eventStatic_Parms, ReturnValue),
};
// Lists Value before ReturnValue, so the input keeps its place as the first parameter.
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UFunction_UFunctionKinds_Static_Statics::PropPointers[] = {
	&Z_Construct_UFunction_UFunctionKinds_Static_Statics::NewProp_Value,
	&Z_Construct_UFunction_UFunctionKinds_Static_Statics::NewProp_ReturnValue,
};
// FUNC_Static tells the script side that the call needs no object of the class.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_UFunctionKinds_Static_Statics::FuncParams = {
	.OuterFunc = (UObject* (*)())Z_Construct_UClass_UFunctionKinds,
	.SuperFunc = nullptr,
	.NameUTF8 = "Static",
	.PropertyArray = Z_Construct_UFunction_UFunctionKinds_Static_Statics::PropPointers,
	.NumProperties = UE_ARRAY_COUNT(Z_Construct_UFunction_UFunctionKinds_Static_Statics::PropPointers),
	.StructureSize = sizeof(FunctionKinds_eventStatic_Parms),
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.FunctionFlags = (EFunctionFlags)(FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_BlueprintCallable),
};
UFunction* Z_Construct_UFunction_UFunctionKinds_Static()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_UFunctionKinds_Static_Statics::FuncParams);
	}
	return ReturnFunction;
}
// Calls through the class name and not P_THIS, since a static function has no object. The argument
// is read before P_FINISH closes the list.
DEFINE_FUNCTION(UFunctionKinds::execStatic)
{
	P_GET_PROPERTY(FIntProperty,Z_Param_Value);
	P_FINISH;
	P_NATIVE_BEGIN;
	*(int32*)Z_Param__Result=UFunctionKinds::Static(Z_Param_Value);
	P_NATIVE_END;
}
// End Class UFunctionKinds Function Static

// Begin Class UFunctionKinds
void UFunctionKinds::StaticRegisterNativesUFunctionKinds()
{
	UClass* Class = UFunctionKinds::StaticClass();
	// Six entries for seven reflected functions: ReceiveTick has no native entry point to bind.
	// Each name must equal the one in that function's FuncParams.
	static const FNameNativePtrPair Funcs[] = {
		{ "GetTexture", &UFunctionKinds::execGetTexture },
		{ "NotFromScripts", &UFunctionKinds::execNotFromScripts },
		{ "Plain", &UFunctionKinds::execPlain },
		{ "Protected", &UFunctionKinds::execProtected },
		{ "Pure", &UFunctionKinds::execPure },
		{ "Static", &UFunctionKinds::execStatic },
	};
	FNativeFunctionRegistrar::RegisterFunctions(Class, Funcs, UE_ARRAY_COUNT(Funcs));
}
// Supplies StaticClass() and the registration record used below; the static object at the end of
// the code does the registering.
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UFunctionKinds);
// Gives the class pointer without building properties and functions, for code that merely refers
// to the class.
UClass* Z_Construct_UClass_UFunctionKinds_NoRegister()
{
	return UFunctionKinds::StaticClass();
}
// Collects the data from which the class is built: its one property, its functions, its
// dependencies and its flags.
struct Z_Construct_UClass_UFunctionKinds_Statics
{
	static void NewProp_bFlag_SetBit(void* Obj);
	static const UECodeGen_Private::FBoolPropertyParams NewProp_bFlag;
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static UObject* (*const DependentSingletons[])();
	// All seven functions are listed here, ReceiveTick included, because this table is about
	// reflection and not about native code.
	static constexpr FClassFunctionLinkInfo FuncInfo[] = {
		{ &Z_Construct_UFunction_UFunctionKinds_GetTexture, "GetTexture" },
		{ &Z_Construct_UFunction_UFunctionKinds_NotFromScripts, "NotFromScripts" },
		{ &Z_Construct_UFunction_UFunctionKinds_Plain, "Plain" },
		{ &Z_Construct_UFunction_UFunctionKinds_Protected, "Protected" },
		{ &Z_Construct_UFunction_UFunctionKinds_Pure, "Pure" },
		{ &Z_Construct_UFunction_UFunctionKinds_ReceiveTick, "ReceiveTick" },
		{ &Z_Construct_UFunction_UFunctionKinds_Static, "Static" },
	};
	// Records at compile time whether the C++ class is abstract.
	static constexpr FCppClassTypeInfoStatic StaticCppClassTypeInfo = { TCppClassTypeTraits<UFunctionKinds>::IsAbstract };
	static const UECodeGen_Private::FClassParams ClassParams;
};
// Writes 1 to the field in an object's memory, which shows where the bool lies, as its description
// has no offset. bFlag is private, so this struct needs friend access to the class.
UE_SETBIT_FUNCTION void Z_Construct_UClass_UFunctionKinds_Statics::NewProp_bFlag_SetBit(void* Obj)
{
	((UFunctionKinds*)Obj)->bFlag = 1;
}
// EditDefaultsOnly turns into CPF_Edit with CPF_DisableEditOnInstance: editable in class defaults
// but not on placed objects. The last flag records that the field is private in C++.
const UECodeGen_Private::FBoolPropertyParams Z_Construct_UClass_UFunctionKinds_Statics::NewProp_bFlag = {
	.NameUTF8 = "bFlag",
	.PropertyFlags = CPF_Edit | CPF_DisableEditOnInstance | CPF_NativeAccessSpecifierPrivate,
	.Flags = UECodeGen_Private::EPropertyGenFlags::Bool | UECodeGen_Private::EPropertyGenFlags::NativeBool,
	.ObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative,
	.ArrayDim = 1,
	.ElementSize = sizeof(bool),
	.SizeOfOuter = sizeof(UFunctionKinds),
	.SetBitFunc = &NewProp_bFlag_SetBit,
};
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UClass_UFunctionKinds_Statics::PropPointers[] = {
	&Z_Construct_UClass_UFunctionKinds_Statics::NewProp_bFlag,
};
// The parent class and the package have to be ready before this class is built.
UObject* (*const Z_Construct_UClass_UFunctionKinds_Statics::DependentSingletons[])() = {
	(UObject* (*)())Z_Construct_UClass_UObject,
	(UObject* (*)())Z_Construct_UPackage__Script_Golden,
};
// Config = Game gives the config name "Game" and CLASS_Config, and the GOLDEN_API export macro
// gives CLASS_RequiredAPI. The counts are taken from the arrays, so they follow any change in
// them.
const UECodeGen_Private::FClassParams Z_Construct_UClass_UFunctionKinds_Statics::ClassParams = {
	.ClassNoRegisterFunc = &UFunctionKinds::StaticClass,
	.ClassConfigNameUTF8 = "Game",
	.CppClassInfo = &Z_Construct_UClass_UFunctionKinds_Statics::StaticCppClassTypeInfo,
	.DependencySingletonFuncArray = Z_Construct_UClass_UFunctionKinds_Statics::DependentSingletons,
	.FunctionLinkArray = Z_Construct_UClass_UFunctionKinds_Statics::FuncInfo,
	.PropertyArray = Z_Construct_UClass_UFunctionKinds_Statics::PropPointers,
	.NumProperties = UE_ARRAY_COUNT(Z_Construct_UClass_UFunctionKinds_Statics::PropPointers),
	.NumDependencySingletons = UE_ARRAY_COUNT(Z_Construct_UClass_UFunctionKinds_Statics::DependentSingletons),
	.NumFunctions = UE_ARRAY_COUNT(Z_Construct_UClass_UFunctionKinds_Statics::FuncInfo),
	.ClassFlags = (EClassFlags)(CLASS_Config | CLASS_RequiredAPI),
};
// Runs the construction once and keeps the class in OuterSingleton; the function descriptions name
// this routine as their outer.
UClass* Z_Construct_UClass_UFunctionKinds()
{
	if (!Z_Registration_Info_UClass_UFunctionKinds.OuterSingleton)
	{
		UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_UFunctionKinds.OuterSingleton, Z_Construct_UClass_UFunctionKinds_Statics::ClassParams);
	}
	return Z_Registration_Info_UClass_UFunctionKinds.OuterSingleton;
}
// Gives templated code the class by type, through the same StaticClass().
template<> UClass* StaticClass<UFunctionKinds>()
{
	return UFunctionKinds::StaticClass();
}
// Passes the initializer on to the parent and does nothing more; bFlag gets its starting value
// from the header.
UFunctionKinds::UFunctionKinds(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
UFunctionKinds::~UFunctionKinds() {}
// End Class UFunctionKinds

// Begin Registration
struct Z_CompiledInDeferFile_FID_Golden_FunctionKinds_h_Statics
{
	// Ties the class's constructor, accessor and name to its registration record.
	static constexpr FClassRegisterCompiledInInfo ClassInfo[] = {
		{ Z_Construct_UClass_UFunctionKinds, UFunctionKinds::StaticClass, TEXT("UFunctionKinds"), &Z_Registration_Info_UClass_UFunctionKinds },
	};
};
// Registers the class as a side effect of static initialisation. The two empty pairs stand for
// structs and enums, which the header doesn't declare.
static FRegisterCompiledInInfo Z_CompiledInDeferFile_FID_Golden_FunctionKinds_h(
	TEXT("/Script/Golden"),
	Z_CompiledInDeferFile_FID_Golden_FunctionKinds_h_Statics::ClassInfo, UE_ARRAY_COUNT(Z_CompiledInDeferFile_FID_Golden_FunctionKinds_h_Statics::ClassInfo),
	nullptr, 0,
	nullptr, 0);
// End Registration

PRAGMA_ENABLE_DEPRECATION_WARNINGS
