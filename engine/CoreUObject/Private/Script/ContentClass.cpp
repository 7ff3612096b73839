/*
 * Builds classes at run time whose functions run script bytecode instead of native code.
 * FContentClassBuilder creates the class under a parent and collects variables and functions until
 * Build, which lays out the class, links each function and creates the default object. An
 * FContentPropertyType is only a description; a real property appears when Make is called for an
 * owner. FContentFunctionBuilder gathers the parameters, locals and code of one function and
 * closes them in Link. FireContentEvent then runs such a function on an object.
 */
#include "UObject/ContentClass.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/PropertyLayout.h"
#include "UObject/UnrealType.h"

FContentPropertyType FContentPropertyType::Bool()
{
	return FContentPropertyType(EKind::Bool);
}

FContentPropertyType FContentPropertyType::Byte()
{
	return FContentPropertyType(EKind::Byte);
}

FContentPropertyType FContentPropertyType::Int()
{
	return FContentPropertyType(EKind::Int);
}

FContentPropertyType FContentPropertyType::Int64()
{
	return FContentPropertyType(EKind::Int64);
}

FContentPropertyType FContentPropertyType::Float()
{
	return FContentPropertyType(EKind::Float);
}

FContentPropertyType FContentPropertyType::Double()
{
	return FContentPropertyType(EKind::Double);
}

FContentPropertyType FContentPropertyType::String()
{
	return FContentPropertyType(EKind::String);
}

FContentPropertyType FContentPropertyType::Name()
{
	return FContentPropertyType(EKind::Name);
}

FContentPropertyType FContentPropertyType::Text()
{
	return FContentPropertyType(EKind::Text);
}

// A null class is allowed here and in Class below; Make then falls back to UObject, so the
// property accepts any object or any class.
FContentPropertyType FContentPropertyType::Object(UClass* Class)
{
	return FContentPropertyType(EKind::Object, Class);
}

FContentPropertyType FContentPropertyType::Class(UClass* MetaClass)
{
	return FContentPropertyType(EKind::Class, MetaClass);
}

FContentPropertyType FContentPropertyType::Struct(UScriptStruct* InStruct)
{
	return FContentPropertyType(EKind::Struct, InStruct);
}

FContentPropertyType FContentPropertyType::Enum(UEnum* InEnum)
{
	return FContentPropertyType(EKind::Enum, InEnum);
}

// Describes a property with the type of an existing one. The template is copied only when Make
// runs, so it has to stay alive until then.
FContentPropertyType FContentPropertyType::Like(const FProperty* InTemplate)
{
	check(InTemplate);
	return FContentPropertyType(EKind::Like, nullptr, InTemplate);
}

// Creates a new property on each call, so one description can serve many variables. The result has
// an owner but is not yet in its property list; the callers attach it with AddProperty.
FProperty* FContentPropertyType::Make(FFieldVariant Owner, FName InName, EPropertyFlags Flags) const
{
	FProperty* Property = nullptr;
	const EObjectFlags ObjectFlags = RF_Public;
	switch (Kind)
	{
		case EKind::Bool:
			Property = new FBoolProperty(Owner, InName, ObjectFlags);
			break;
		case EKind::Byte:
			Property = new FByteProperty(Owner, InName, ObjectFlags);
			break;
		case EKind::Int:
			Property = new FIntProperty(Owner, InName, ObjectFlags);
			break;
		case EKind::Int64:
			Property = new FInt64Property(Owner, InName, ObjectFlags);
			break;
		case EKind::Float:
			Property = new FFloatProperty(Owner, InName, ObjectFlags);
			break;
		case EKind::Double:
			Property = new FDoubleProperty(Owner, InName, ObjectFlags);
			break;
		case EKind::String:
			Property = new FStrProperty(Owner, InName, ObjectFlags);
			break;
		case EKind::Name:
			Property = new FNameProperty(Owner, InName, ObjectFlags);
			break;
		case EKind::Text:
			Property = new FTextProperty(Owner, InName, ObjectFlags);
			break;
		case EKind::Object:
		{
			FObjectProperty* ObjectProperty = new FObjectProperty(Owner, InName, ObjectFlags);
			ObjectProperty->PropertyClass = TypeObject ? static_cast<UClass*>(TypeObject) : UObject::StaticClass();
			Property = ObjectProperty;
			break;
		}
		case EKind::Class:
		{
			FClassProperty* ClassProperty = new FClassProperty(Owner, InName, ObjectFlags);
			ClassProperty->PropertyClass = UClass::StaticClass();
			ClassProperty->MetaClass = TypeObject ? static_cast<UClass*>(TypeObject) : UObject::StaticClass();
			Property = ClassProperty;
			break;
		}
		case EKind::Struct:
		{
			FStructProperty* StructProperty = new FStructProperty(Owner, InName, ObjectFlags);
			StructProperty->SetStruct(static_cast<UScriptStruct*>(TypeObject));
			Property = StructProperty;
			break;
		}
		case EKind::Enum:
		{
			// Enum values are held in a byte property that knows its enum, so they take one byte
			// each.
			FByteProperty* ByteProperty = new FByteProperty(Owner, InName, ObjectFlags);
			ByteProperty->Enum = static_cast<UEnum*>(TypeObject);
			Property = ByteProperty;
			break;
		}
		case EKind::Like:
		{
			Property = static_cast<FProperty*>(FField::Duplicate(Template, Owner, InName));
			// These settings belong to the template's place in its own owner. A copy of an out
			// parameter must not turn a local into a parameter, a copy of a four-element array
			// becomes a single value, and the offset is worked out anew when the new owner is
			// linked.
			Property->ClearPropertyFlags(CPF_ParmFlags | CPF_NativeAccessSpecifiers);
			Property->ArrayDim = 1;
			Property->Offset_Internal = 0;
			break;
		}
	}
	// The flags are added to what the property already has, so a copy made by Like keeps its
	// template's remaining flags.
	Property->SetPropertyFlags(Flags);
	return Property;
}

FContentFunctionBuilder::FContentFunctionBuilder(UFunction* InFunction, bool bInOverride)
	: Function(InFunction), bOverride(bInOverride)
{
}

// Shared path for parameters and locals. Nothing can be added once Link has fixed the layout, and
// an override may add locals only, since its parameters were copied from the overridden function
// in AddFunction.
FProperty* FContentFunctionBuilder::Add(FName InName, const FContentPropertyType& Type, EPropertyFlags Flags, bool bLocal)
{
	checkf(!bSealed, TEXT("Function %s is already linked"), *Function->GetName());
	checkf(bLocal || !bOverride, TEXT("%s overrides a function and takes its parameters"), *Function->GetName());
	FProperty* Property = Type.Make(Function, InName, Flags);
	if (bLocal)
	{
		Locals.Add(Property);
	}
	else
	{
		Function->AddProperty(Property);
		// The return value also carries CPF_OutParm, so it is excluded here; a function that only
		// returns something does not count as having out parameters.
		if (Flags & CPF_OutParm && !(Flags & CPF_ReturnParm))
		{
			Function->FunctionFlags |= FUNC_HasOutParms;
		}
	}
	return Property;
}

FProperty* FContentFunctionBuilder::AddParameter(FName InName, const FContentPropertyType& Type)
{
	return Add(InName, Type, CPF_Parm, false);
}

FProperty* FContentFunctionBuilder::AddOutput(FName InName, const FContentPropertyType& Type)
{
	return Add(InName, Type, CPF_Parm | CPF_OutParm, false);
}

FProperty* FContentFunctionBuilder::SetReturn(const FContentPropertyType& Type)
{
	return Add(TEXT("ReturnValue"), Type, CPF_Parm | CPF_OutParm | CPF_ReturnParm, false);
}

FProperty* FContentFunctionBuilder::AddLocal(FName InName, const FContentPropertyType& Type)
{
	// Locals are added to the function at once, so that code can name them, and laid out after
	// the parameters when the function is linked.
	FProperty* Property = Add(InName, Type, CPF_None, true);
	Function->AddProperty(Property);
	return Property;
}

// The builder is created on first use. Link relies on this: a null Script there means that no code
// was written.
FScriptBuilder& FContentFunctionBuilder::Code()
{
	if (!Script)
	{
		Script = MakeUnique<FScriptBuilder>(Function);
	}
	return *Script;
}

// Fixes the function's layout, then stores its code and binds it. A second call does nothing.
// Parameters must come before locals because they form the record a caller passes in, while
// declarations may have been mixed.
void FContentFunctionBuilder::Link()
{
	if (bSealed)
	{
		return;
	}
	bSealed = true;
	// Parameters first, in declaration order, then the locals.
	FField* Parameters = nullptr;
	FField** ParameterTail = &Parameters;
	FField* LocalsChain = nullptr;
	FField** LocalTail = &LocalsChain;
	// Splits the property list in two by appending each field at the tail of its own chain, which
	// keeps the order within each. A list P1, L1, P2 becomes P1, P2 and L1, then is joined as P1,
	// P2, L1.
	for (FField* Field = Function->ChildProperties; Field;)
	{
		FField* Next = Field->Next;
		// Cutting the link first makes each field the end of its chain; otherwise the last local
		// could still point at a parameter.
		Field->Next = nullptr;
		if (static_cast<FProperty*>(Field)->HasAnyPropertyFlags(CPF_Parm))
		{
			*ParameterTail = Field;
			ParameterTail = &Field->Next;
		}
		else
		{
			*LocalTail = Field;
			LocalTail = &Field->Next;
		}
		Field = Next;
	}
	*ParameterTail = LocalsChain;
	Function->ChildProperties = Parameters;

	if (bOverride)
	{
		// The parameters keep the overridden function's record layout, so a native caller's
		// record serves as it is; locals go after it.
		UFunction* Overridden = Function->GetSuperFunction();
		// With an overridden ParmsSize of 24, the locals are laid out from offset 24 on, and
		// ParmsSize itself stays 24 so that they are not taken for part of the caller's record.
		int32 Offset = Overridden->ParmsSize;
		int32 Alignment = 16;
		UE::CoreUObject::Private::LayOutProperties(LocalsChain, Offset, Alignment);
		Function->ParmsSize = Overridden->ParmsSize;
		Function->PropertiesSize = FMath::Max(Offset, static_cast<int32>(Overridden->ParmsSize));
		Function->MinAlignment = static_cast<int16>(Alignment);
		// Passing false keeps the offsets as they are: the copied parameters still have those of
		// the overridden function, and the locals were placed just above.
		Function->StaticLink(false);
	}
	else
	{
		Function->StaticLink(true);
	}
	if (!Script)
	{
		// A function without code gets a plain return, so it still has a script that can run.
		Code().Return().Nothing();
	}
	Script->Finish();
	Function->Bind();
}

// Sets up an empty child class. Native classes waiting to be registered are processed first so
// that the parent is ready. The package and the class are rooted, which keeps the garbage
// collector from removing them when nothing else refers to them.
FContentClassBuilder::FContentClassBuilder(const TCHAR* ClassName, UClass* ParentClass, const TCHAR* PackageName)
{
	check(ParentClass);
	ProcessNewlyLoadedUObjects();
	UPackage* Package = CreatePackage(PackageName);
	Package->AddToRoot();
	Class = NewObject<UClass>(Package, UClass::StaticClass(), FName(ClassName), RF_Public | RF_Standalone | RF_Transient);
	check(Class);
	Class->AddToRoot();
	Class->SetSuperStruct(ParentClass);
	Class->ClassFlags = (ParentClass->ClassFlags & CLASS_Inherit) | CLASS_CompiledFromBlueprint;
	Class->ClassCastFlags = ParentClass->ClassCastFlags;
	// Objects of the new class are constructed by the parent's native constructor, and their
	// memory starts with the parent's layout; added variables follow from PropertiesSize on.
	Class->ClassConstructor = ParentClass->ClassConstructor;
	Class->ClassAddReferencedObjects = ParentClass->ClassAddReferencedObjects;
	Class->ClassWithin = ParentClass->ClassWithin;
	Class->ClassConfigName = ParentClass->ClassConfigName;
	Class->PropertiesSize = ParentClass->PropertiesSize;
	Class->MinAlignment = ParentClass->MinAlignment;
}

FContentClassBuilder::~FContentClassBuilder()
{
}

FProperty* FContentClassBuilder::AddVariable(FName Name, const FContentPropertyType& Type, EPropertyFlags Flags)
{
	checkf(!bBuilt, TEXT("Content class %s is already built"), *Class->GetName());
	FProperty* Property = Type.Make(Class, Name, Flags | CPF_NativeAccessSpecifierPublic);
	Class->AddProperty(Property);
	return Property;
}

// Adds a function, or an override if the parent class already has one with this name. An override
// takes over the parameters and the inheritable flags, so existing callers can use it unchanged.
FContentFunctionBuilder& FContentClassBuilder::AddFunction(FName Name)
{
	checkf(!bBuilt, TEXT("Content class %s is already built"), *Class->GetName());
	UFunction* Overridden = Class->GetSuperClass()->FindFunctionByName(Name);
	UFunction* Function = NewObject<UFunction>(Class, UFunction::StaticClass(), Name, RF_Public | RF_Transient);
	Function->AddToRoot();
	if (Overridden)
	{
		Function->SetSuperStruct(Overridden);
		Function->FunctionFlags = (Overridden->FunctionFlags & (FUNC_FuncInherit | FUNC_AccessSpecifiers | FUNC_Static | FUNC_HasOutParms | FUNC_BlueprintPure)) | FUNC_BlueprintEvent;
		for (TFieldIterator<FProperty> It(Overridden, EFieldIteratorFlags::ExcludeSuper); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
		{
			Function->AddProperty(static_cast<FProperty*>(FField::Duplicate(*It, Function)));
		}
	}
	else
	{
		Function->FunctionFlags = FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintEvent;
	}
	// New functions go to the front of the class's list, so Children holds them in reverse order
	// of adding.
	Function->Next = Class->Children;
	Class->Children = Function;
	Class->AddFunctionToFunctionMap(Function, Name);
	// Each builder is held by pointer, so the returned reference stays valid when the array grows.
	// It ends with this class builder.
	Functions.Add(MakeUnique<FContentFunctionBuilder>(Function, Overridden != nullptr));
	return *Functions.Last();
}

// Finishes the class once; later calls return the same class. The order matters: the variables get
// their offsets first, and the default object comes last because it is made from the finished
// layout.
UClass* FContentClassBuilder::Build()
{
	if (bBuilt)
	{
		return Class;
	}
	bBuilt = true;
	Class->StaticLink(true);
	for (TUniquePtr<FContentFunctionBuilder>& Function : Functions)
	{
		Function->Link();
	}
	Class->ClassFlags |= CLASS_Constructed;
	Class->GetDefaultObject();
	return Class;
}

// Sets a variable on the default object from text. This builds the class if needed, so variables
// and functions have to be added before the first call. The result is false for an unknown
// variable or text that cannot be read as its type.
bool FContentClassBuilder::SetDefault(FName Variable, const TCHAR* ValueText)
{
	UObject* Defaults = Build()->GetDefaultObject();
	FProperty* Property = Class->FindPropertyByName(Variable);
	return Property && Property->ImportText_InContainer(ValueText, Defaults, Defaults, PPF_None) != nullptr;
}

// Runs only functions that have bytecode; native ones, empty ones and unknown names give false.
// Parms must match the function's parameter record. A true result means the event was run, not
// that it had any particular effect.
bool FireContentEvent(UObject* Object, FName EventName, void* Parms)
{
	if (!IsValid(Object))
	{
		return false;
	}
	UFunction* Function = Object->FindFunction(EventName);
	if (!Function || Function->HasAnyFunctionFlags(FUNC_Native) || Function->Script.Num() == 0)
	{
		return false;
	}
	Object->ProcessEvent(Function, Parms);
	return true;
}
