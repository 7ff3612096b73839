/*
 * Implements the run-time description of classes and functions. A class creates its default object
 * on demand, maps names to functions and keeps a table of native entry points. UFunction::Bind
 * takes its entry from that table, so natives must be registered before it runs; UFunction::Link
 * computes the parameter layout that ProcessEvent relies on. Invoke then calls whatever Bind
 * chose, either a native or the script interpreter.
 */
#include "UObject/Class.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/PropertyLayout.h"
#include "UObject/Stack.h"
#include "UObject/UnrealType.h"

UClass::UClass(const FObjectInitializer& ObjectInitializer)
	: UStruct(ObjectInitializer)
{
}

UClass::UClass(const FObjectInitializer& ObjectInitializer, UClass* InSuperClass)
	: UStruct(ObjectInitializer, InSuperClass)
{
}

// There is no object initialiser on this path, so the name is set directly in the body.
// CLASS_Native is added whatever flags are passed.
UClass::UClass(EStaticConstructor, FName InName, uint32 InSize, uint32 InAlignment, EClassFlags InClassFlags, EClassCastFlags InClassCastFlags,
	const TCHAR* InClassConfigName, EObjectFlags InFlags, ClassConstructorType InClassConstructor, ClassAddReferencedObjectsType InClassAddReferencedObjects)
	: UStruct(EC_StaticConstructor, static_cast<int32>(InSize), static_cast<int32>(InAlignment), InFlags), ClassConstructor(InClassConstructor), ClassAddReferencedObjects(InClassAddReferencedObjects), ClassFlags(InClassFlags | CLASS_Native), ClassCastFlags(InClassCastFlags), ClassConfigName(InClassConfigName)
{
	SetNamePrivate(InName);
}

UClass::~UClass()
{
}

// Creation is lazy and happens behind a const method, hence the cast. Without bCreateIfNeeded the
// result may be null.
UObject* UClass::GetDefaultObject(bool bCreateIfNeeded) const
{
	if (!ClassDefaultObject && bCreateIfNeeded)
	{
		const_cast<UClass*>(this)->CreateDefaultObject();
	}
	return ClassDefaultObject;
}

UObject* UClass::CreateDefaultObject()
{
	if (ClassDefaultObject)
	{
		return ClassDefaultObject;
	}
	if (UClass* SuperClass = GetSuperClass())
	{
		// The super's default object is made first, so that it exists when this one is
		// constructed.
		SuperClass->GetDefaultObject();
	}
	// The super's default object may have made this one already (a subobject of its class).
	if (!ClassDefaultObject)
	{
		FStaticConstructObjectParameters Params(this);
		Params.Outer = GetOuter() ? GetOuter() : (UObject*)GetTransientPackage();
		Params.Name = GetDefaultObjectName();
		Params.SetFlags = RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject;
		// The returned object is not stored here; the method relies on construction to set
		// ClassDefaultObject.
		StaticConstructObject_Internal(Params);
	}
	return ClassDefaultObject;
}

FName UClass::GetDefaultObjectName() const
{
	return FName(*(FString(TEXT("Default__")) + GetName()));
}

// The search goes from the class upwards, so an override is found before the function it replaces.
// ExcludeSuper stops it after the first class.
UFunction* UClass::FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper) const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		if (UFunction* const* Found = Class->FuncMap.Find(InName))
		{
			return *Found;
		}
		if (IncludeSuper == EIncludeSuperFlag::ExcludeSuper)
		{
			break;
		}
	}
	return nullptr;
}

void UClass::AddFunctionToFunctionMap(UFunction* Function, FName FuncName)
{
	FuncMap.Add(FuncName, Function);
}

// Removal goes by the function's own name, so it must have been added under that same name.
void UClass::RemoveFunctionFromFunctionMap(UFunction* Function)
{
	FuncMap.Remove(Function->GetFName());
}

// Registering a name again replaces its pointer and keeps one entry per name. A function already
// bound holds a copy of the old pointer until Bind runs again.
void UClass::AddNativeFunction(const ANSICHAR* InName, FNativeFuncPtr InPointer)
{
	const FName Name(InName);
	for (FNativeFunctionLookup& Lookup : NativeFunctionLookupTable)
	{
		if (Lookup.Name == Name)
		{
			Lookup.Pointer = InPointer;
			return;
		}
	}
	NativeFunctionLookupTable.Add(FNativeFunctionLookup{Name, InPointer});
}

void UClass::AddNativeFunction(const WIDECHAR* InName, FNativeFuncPtr InPointer)
{
	AddNativeFunction(TCHAR_TO_UTF8(InName), InPointer);
}

void UClass::CreateLinkAndAddChildFunctionsToMap(const FClassFunctionLinkInfo* Functions, uint32 NumFunctions)
{
	// Built last to first so that Children ends up in declaration order.
	for (uint32 Index = NumFunctions; Index > 0; --Index)
	{
		const FClassFunctionLinkInfo& Link = Functions[Index - 1];
		UFunction* Function = Link.CreateFuncPtr();
		if (!Function)
		{
			continue;
		}
		// Each function goes to the front of the list: for A, B, C the links are made C, B, A and
		// read A, B, C. Functions already in Children follow the new ones.
		Function->Next = Children;
		Children = Function;
		AddFunctionToFunctionMap(Function, FName(Link.FuncNameUTF8));
	}
}

FString UClass::GetNativeName() const
{
	return NativeName.IsEmpty() ? GetPrefixCPP() + GetName() : NativeName;
}

// The prefix is the first letter of the nearest native name, searching upwards. A class BP_Door
// without one, derived from a class whose native name is AActor, gets "A", and GetNativeName
// returns ABP_Door.
FString UClass::GetPrefixCPP() const
{
	if (!NativeName.IsEmpty())
	{
		return NativeName.Left(1);
	}
	for (const UClass* Class = GetSuperClass(); Class; Class = Class->GetSuperClass())
	{
		if (!Class->NativeName.IsEmpty())
		{
			return Class->NativeName.Left(1);
		}
	}
	return TEXT("U");
}

void UClass::Link(bool bRelinkExistingProperties)
{
	UStruct::Link(bRelinkExistingProperties);
}

// Reports the default object, ClassWithin and the mapped functions to the collector, so that they
// stay alive with the class.
void UClass::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UClass* This = static_cast<UClass*>(InThis);
	Collector.AddReferencedObject(This->ClassDefaultObject, This);
	Collector.AddReferencedObject(This->ClassWithin, This);
	for (auto& Pair : This->FuncMap)
	{
		Collector.AddReferencedObject(Pair.Value, This);
	}
	UStruct::AddReferencedObjects(InThis, Collector);
}

UFunction::UFunction(const FObjectInitializer& ObjectInitializer)
	: UStruct(ObjectInitializer)
{
}

UFunction::UFunction(const FObjectInitializer& ObjectInitializer, UFunction* InSuperFunction, EFunctionFlags InFunctionFlags, SIZE_T ParamsSize)
	: UStruct(ObjectInitializer, InSuperFunction, ParamsSize), FunctionFlags(InFunctionFlags)
{
}

FProperty* UFunction::GetReturnProperty() const
{
	for (FField* Field = ChildProperties; Field; Field = Field->Next)
	{
		FProperty* Property = static_cast<FProperty*>(Field);
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return Property;
		}
	}
	return nullptr;
}

UClass* UFunction::GetOuterUClass() const
{
	UObject* Outer = GetOuter();
	return Outer && Outer->IsA(UClass::StaticClass()) ? static_cast<UClass*>(Outer) : nullptr;
}

void UFunction::Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL)
{
	// A native called from script shares its caller's frame, and its arguments may contain further
	// native calls. In F(G()), restoring the old value after G makes F the current function again.
	UFunction* PreviousNative = Stack.CurrentNativeFunction;
	Stack.CurrentNativeFunction = this;
	(*Func)(Obj, Stack, RESULT_PARAM);
	Stack.CurrentNativeFunction = PreviousNative;
}

// Chooses what Invoke calls. Only the owner class's own table is searched, not those of its
// supers. Func is not null afterwards, as a native without an entry gets the interpreter and a
// warning.
void UFunction::Bind()
{
	if (!(FunctionFlags & FUNC_Native))
	{
		Func = &UObject::ProcessInternal;
		return;
	}
	Func = nullptr;
	if (UClass* OwnerClass = GetOwnerClass())
	{
		const FName Name = GetFName();
		for (const FNativeFunctionLookup& Lookup : OwnerClass->NativeFunctionLookupTable)
		{
			if (Lookup.Name == Name)
			{
				Func = Lookup.Pointer;
				break;
			}
		}
	}
	if (!Func)
	{
		UE_LOG(LogUObjectGlobals, Warning, TEXT("Native function %s has no registered script entry"), *GetPathName());
		Func = &UObject::ProcessInternal;
	}
}

void UFunction::Link(bool bRelinkExistingProperties)
{
	if (bRelinkExistingProperties)
	{
		// A function's record starts at 0 whatever the function it overrides.
		int32 Offset = 0;
		int32 Alignment = 1;
		UE::CoreUObject::Private::LayOutProperties(ChildProperties, Offset, Alignment);
		PropertiesSize = Offset;
		MinAlignment = static_cast<int16>(Alignment);
	}
	UStruct* SavedSuper = SuperStruct;
	// The overridden function's properties are not this function's.
	SuperStruct = nullptr;
	UStruct::Link(false);
	SuperStruct = SavedSuper;

	NumParms = 0;
	ReturnValueOffset = MAX_uint16;
	int32 EndOfParms = 0;
	FirstPropertyToInit = nullptr;
	for (FField* Field = ChildProperties; Field; Field = Field->Next)
	{
		FProperty* Property = static_cast<FProperty*>(Field);
		if (Property->HasAnyPropertyFlags(CPF_Parm))
		{
			++NumParms;
			// The record ends at the furthest parameter end, locals excluded: four bytes at offset
			// 0 and eight at offset 8 give 16. ParmsSize and ReturnValueOffset hold 16 bits, so
			// the record must fit in that range.
			EndOfParms = FMath::Max(EndOfParms, Property->Offset_Internal + Property->GetSize());
			if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
			{
				ReturnValueOffset = static_cast<uint16>(Property->Offset_Internal);
			}
		}
		else if (!FirstPropertyToInit)
		{
			// The first property that is not a parameter, where the locals begin.
			FirstPropertyToInit = Property;
		}
	}
	if (bRelinkExistingProperties)
	{
		ParmsSize = static_cast<uint16>(EndOfParms);
	}
}

// Compares parameters in order by type and by the three flags that decide how a value is passed.
// (int32, float) therefore does not match (int32, float&) when the latter is an out parameter.
// Names are not compared, and the walk ends at the first local on either side.
bool UFunction::IsSignatureCompatibleWith(const UFunction* OtherFunction) const
{
	if (!OtherFunction)
	{
		return false;
	}
	TFieldIterator<FProperty> Mine(this, EFieldIteratorFlags::ExcludeSuper);
	TFieldIterator<FProperty> Theirs(OtherFunction, EFieldIteratorFlags::ExcludeSuper);
	for (; Mine && Theirs; ++Mine, ++Theirs)
	{
		const bool bMineParm = Mine->HasAnyPropertyFlags(CPF_Parm);
		const bool bTheirParm = Theirs->HasAnyPropertyFlags(CPF_Parm);
		if (!bMineParm || !bTheirParm)
		{
			return !bMineParm && !bTheirParm;
		}
		const EPropertyFlags Relevant = CPF_OutParm | CPF_ReturnParm | CPF_ReferenceParm;
		if (!Mine->SameType(*Theirs) || (Mine->PropertyFlags & Relevant) != (Theirs->PropertyFlags & Relevant))
		{
			return false;
		}
	}
	// One list may run out first; a parameter left over on either side means the counts differ,
	// while leftover locals do not matter.
	return !(Mine && Mine->HasAnyPropertyFlags(CPF_Parm)) && !(Theirs && Theirs->HasAnyPropertyFlags(CPF_Parm));
}

void FNativeFunctionRegistrar::RegisterFunction(UClass* Class, const ANSICHAR* InName, FNativeFuncPtr InPointer)
{
	Class->AddNativeFunction(InName, InPointer);
}

void FNativeFunctionRegistrar::RegisterFunction(UClass* Class, const WIDECHAR* InName, FNativeFuncPtr InPointer)
{
	Class->AddNativeFunction(InName, InPointer);
}

// Later entries win over earlier ones of the same name, since each goes through AddNativeFunction.
void FNativeFunctionRegistrar::RegisterFunctions(UClass* Class, const FNameNativePtrPair* InArray, int32 NumFunctions)
{
	for (int32 Index = 0; Index < NumFunctions; ++Index)
	{
		Class->AddNativeFunction(InArray[Index].NameUTF8, InArray[Index].Pointer);
	}
}

UPackage::UPackage(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}
