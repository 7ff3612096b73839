#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;

// The path of a top-level object: its package and its name in the package, "/Game/T_Sticker.T_Sticker".
struct COREUOBJECT_API FTopLevelAssetPath
{
	FTopLevelAssetPath() = default;
	FTopLevelAssetPath(FName InPackageName, FName InAssetName)
		: PackageName(InPackageName), AssetName(InAssetName)
	{
	}
	explicit FTopLevelAssetPath(const TCHAR* Path) { TrySetPath(Path); }
	explicit FTopLevelAssetPath(const FString& Path) { TrySetPath(*Path); }

	// False (and the path null) unless Path is "/Package.Asset".
	bool TrySetPath(const TCHAR* Path);

	FName GetPackageName() const { return PackageName; }
	FName GetAssetName() const { return AssetName; }
	bool IsValid() const { return !PackageName.IsNone(); }
	bool IsNull() const { return PackageName.IsNone(); }
	void Reset() { *this = FTopLevelAssetPath(); }
	FString ToString() const;
	void AppendString(FString& Out) const;

	bool operator==(const FTopLevelAssetPath& Other) const { return PackageName == Other.PackageName && AssetName == Other.AssetName; }
	bool operator!=(const FTopLevelAssetPath& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const FTopLevelAssetPath& Path) { return HashCombineFast(GetTypeHash(Path.PackageName), GetTypeHash(Path.AssetName)); }

private:
	friend struct Z_Construct_UScriptStruct_FTopLevelAssetPath_Statics;

	FName PackageName;
	FName AssetName;
};

// A path to an object that may not be in memory: package, asset and, for a subobject, the path
// inside the asset ("/Game/Map.Map:PersistentLevel.Actor").
struct COREUOBJECT_API FSoftObjectPath
{
	FSoftObjectPath() = default;
	FSoftObjectPath(TYPE_OF_NULLPTR) {}
	FSoftObjectPath(const FString& Path) { SetPath(Path); }
	FSoftObjectPath(const TCHAR* Path) { SetPath(Path); }
	FSoftObjectPath(FTopLevelAssetPath InAssetPath, FString InSubPathString = FString())
		: AssetPath(InAssetPath), SubPathString(MoveTemp(InSubPathString))
	{
	}
	FSoftObjectPath(const UObject* Object);

	// Takes "/Package.Asset[:SubPath]", also written as `Class'/Package.Asset'`; "None" and ""
	// make the path null.
	void SetPath(const FString& Path);
	void SetPath(const TCHAR* Path) { SetPath(FString(Path)); }
	void Reset();

	FString ToString() const;
	FString GetAssetPathString() const { return AssetPath.ToString(); }
	FTopLevelAssetPath GetAssetPath() const { return AssetPath; }
	FName GetAssetFName() const { return AssetPath.GetAssetName(); }
	FString GetAssetName() const { return AssetPath.GetAssetName().ToString(); }
	FName GetLongPackageFName() const { return AssetPath.GetPackageName(); }
	FString GetLongPackageName() const { return AssetPath.GetPackageName().ToString(); }
	const FString& GetSubPathString() const { return SubPathString; }

	bool IsValid() const { return AssetPath.IsValid(); }
	bool IsNull() const { return AssetPath.IsNull(); }
	bool IsAsset() const { return AssetPath.IsValid() && SubPathString.IsEmpty(); }
	bool IsSubobject() const { return AssetPath.IsValid() && !SubPathString.IsEmpty(); }

	// The object if it is in memory.
	UObject* ResolveObject() const;
	// This engine keeps its assets in memory, so loading is resolving.
	UObject* TryLoad() const { return ResolveObject(); }

	bool operator==(const FSoftObjectPath& Other) const { return AssetPath == Other.AssetPath && SubPathString.Equals(Other.SubPathString, ESearchCase::IgnoreCase); }
	bool operator!=(const FSoftObjectPath& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const FSoftObjectPath& Path) { return GetTypeHash(Path.AssetPath); }

	bool ExportTextItem(FString& ValueStr, const FSoftObjectPath& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const;
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, class FOutputDevice* ErrorText);

private:
	friend struct Z_Construct_UScriptStruct_FSoftObjectPath_Statics;

	FTopLevelAssetPath AssetPath;
	FString SubPathString;
};

// A path to a class.
struct COREUOBJECT_API FSoftClassPath : public FSoftObjectPath
{
	using FSoftObjectPath::FSoftObjectPath;
	FSoftClassPath() = default;

	class UClass* ResolveClass() const;
	class UClass* TryLoadClass() const { return ResolveClass(); }
};
