/*
 * Implements property fields that are not objects themselves, together with their class
 * descriptors. Each field records its owner, either another field or an object, and the owner
 * queries climb that chain until they reach an object. Class tests walk the descriptors' super
 * links and compare addresses.
 */
#include "UObject/Field.h"

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

// Drops a leading F, so FIntProperty is known as IntProperty; a name with another first letter is
// kept whole.
FFieldClass::FFieldClass(const TCHAR* InCPPName, uint64 InId, uint64 InCastFlags, FFieldClass* InSuperClass, ConstructFunctionType InConstructFn)
	: Name(InCPPName[0] == TEXT('F') ? InCPPName + 1 : InCPPName), Id(InId), CastFlags(InCastFlags), SuperClass(InSuperClass), ConstructFn(InConstructFn)
{
}

bool FFieldClass::IsChildOf(const FFieldClass* InClass) const
{
	// The walk starts at this class, so a class counts as a child of itself; a null argument
	// matches nothing.
	for (const FFieldClass* Test = this; Test; Test = Test->SuperClass)
	{
		if (Test == InClass)
		{
			return true;
		}
	}
	return false;
}

FString FFieldVariant::GetName() const
{
	return GetFName().ToString();
}

FName FFieldVariant::GetFName() const
{
	if (bIsUObject)
	{
		return Object ? Object->GetFName() : FName();
	}
	return Field ? Field->GetFName() : FName();
}

// The root descriptor has neither a super class nor a construct function, so it ends the IsChildOf
// walk.
FFieldClass* FField::StaticClass()
{
	static FFieldClass StaticFieldClass(TEXT("FField"), 0, 0, nullptr, nullptr);
	return &StaticFieldClass;
}

FField::FField(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: Owner(InOwner), NamePrivate(InName), FlagsPrivate(InObjectFlags)
{
}

FField::~FField()
{
}

UObject* FField::GetOwnerUObject() const
{
	// An element property owned by an array property climbs through the array to the object
	// holding it. The result is null when the chain ends without an object.
	FFieldVariant Current = Owner;
	while (!Current.IsUObject() && Current.ToField())
	{
		Current = Current.ToField()->Owner;
	}
	return Current.ToUObject();
}

UStruct* FField::GetOwnerStruct() const
{
	UObject* Object = GetOwnerUObject();
	return Object && Object->IsA(UStruct::StaticClass()) ? static_cast<UStruct*>(Object) : nullptr;
}

UClass* FField::GetOwnerClass() const
{
	UObject* Object = GetOwnerUObject();
	if (!Object)
	{
		return nullptr;
	}
	if (Object->IsA(UClass::StaticClass()))
	{
		return static_cast<UClass*>(Object);
	}
	// An owner that is a field object but not a class, such as a function, is asked for its own
	// class.
	return Object->IsA(UField::StaticClass()) ? static_cast<UField*>(Object)->GetOwnerClass() : nullptr;
}

UField* FField::GetOwnerUField() const
{
	UObject* Object = GetOwnerUObject();
	return Object && Object->IsA(UField::StaticClass()) ? static_cast<UField*>(Object) : nullptr;
}

// Recurses through owning fields: an element Items inside an array Items, on an object with path
// P, gives P:Items:Items.
FString FField::GetPathName() const
{
	FString Result;
	if (FField* OwnerField = Owner.ToField())
	{
		Result = OwnerField->GetPathName() + TEXT(":");
	}
	else if (UObject* OwnerObject = Owner.ToUObject())
	{
		Result = OwnerObject->GetPathName() + TEXT(":");
	}
	return Result + GetName();
}

FString FField::GetFullName() const
{
	return GetClass()->GetName() + TEXT(" ") + GetPathName();
}

FField* FField::Duplicate(const FField* InField, FFieldVariant DestOwner, const FName DestName, EObjectFlags FlagMask)
{
	check(InField);
	const FName Name = DestName.IsNone() ? InField->GetFName() : DestName;
	// The owner travels as a bare pointer, so the second argument must tell whether it is an
	// object or a field.
	FField* NewField = DestOwner.IsUObject() ? InField->GetClass()->Construct(DestOwner.ToUObject(), true, Name, InField->GetFlags() & FlagMask)
											 : InField->GetClass()->Construct(DestOwner.ToField(), false, Name, InField->GetFlags() & FlagMask);
	NewField->PostDuplicate(*InField);
	return NewField;
}
