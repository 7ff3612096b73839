#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

// The outermost object of a path: "/Script/<Module>" for the types of a module, "/Engine/Transient"
// for objects that belong nowhere, and the packages content is made in.
class COREUOBJECT_API UPackage : public UObject
{
	DECLARE_CLASS(UPackage, UObject, CLASS_Intrinsic, CASTCLASS_UPackage, TEXT("/Script/CoreUObject"), NO_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UPackage)
	static void StaticRegisterNativesUPackage() {}

	UPackage(const FObjectInitializer& ObjectInitializer);

	EPackageFlags GetPackageFlags() const { return PackageFlags; }
	void SetPackageFlags(EPackageFlags NewFlags) { PackageFlags |= NewFlags; }
	void ClearPackageFlags(EPackageFlags FlagsToClear) { PackageFlags &= ~FlagsToClear; }
	bool HasAnyPackageFlags(EPackageFlags FlagsToCheck) const { return !!(PackageFlags & FlagsToCheck); }
	bool HasAllPackageFlags(EPackageFlags FlagsToCheck) const { return (PackageFlags & FlagsToCheck) == FlagsToCheck; }

	void SetDirtyFlag(bool bIsDirty) { bDirty = bIsDirty; }
	bool IsDirty() const { return bDirty; }
	bool MarkPackageDirty()
	{
		bDirty = true;
		return true;
	}

	uint32 BodyCRC = 0;
	uint32 DeclarationsCRC = 0;

private:
	EPackageFlags PackageFlags = PKG_None;
	bool bDirty = false;
};
