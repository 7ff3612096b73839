/*
 * Keeps references to objects as paths, split into package, asset and subobject path, and turns
 * them into live objects on demand. FSoftObjectPath::SetPath does the parsing, both for imported
 * text and for a path taken from an object; ToString joins the parts again and ResolveObject looks
 * up the result. FSoftObjectPtr puts a weak pointer in front as a cache. Its path and cache must
 * change together, because Get asks the cache first.
 */
#include "UObject/SoftObjectPath.h"

#include "Properties/PropertyText.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/SoftObjectPtr.h"

using namespace UE::CoreUObject::Private;

// Accepts only the form with package and asset: "/Script/Engine.Actor" splits into
// "/Script/Engine" and "Actor". The old value is reset before the checks, so a false result leaves
// nothing of it behind.
bool FTopLevelAssetPath::TrySetPath(const TCHAR* Path)
{
	Reset();
	const FString Text(Path ? Path : TEXT(""));
	int32 Dot = INDEX_NONE;
	if (!Text.StartsWith(TEXT("/")) || !Text.FindChar(TEXT('.'), Dot) || Dot == Text.Len() - 1)
	{
		return false;
	}
	const FString Asset = Text.RightChop(Dot + 1);
	if (Asset.Contains(TEXT(".")) || Asset.Contains(TEXT(":")))
	{
		return false;
	}
	PackageName = FName(*Text.Left(Dot));
	AssetName = FName(*Asset);
	return true;
}

FString FTopLevelAssetPath::ToString() const
{
	FString Result;
	AppendString(Result);
	return Result;
}

void FTopLevelAssetPath::AppendString(FString& Out) const
{
	if (IsNull())
	{
		return;
	}
	PackageName.AppendString(Out);
	if (!AssetName.IsNone())
	{
		Out += TEXT(".");
		AssetName.AppendString(Out);
	}
}

FSoftObjectPath::FSoftObjectPath(const UObject* Object)
{
	if (Object)
	{
		SetPath(Object->GetPathName());
	}
}

namespace
{
	bool IsObjectPathText(const FString& Path)
	{
		if (!Path.StartsWith(TEXT("/")))
		{
			return false;
		}
		for (TCHAR Character : Path)
		{
			if (Character < 0x20 || Character == 0x7f || FChar::IsWhitespace(Character))
			{
				return false;
			}
			for (const TCHAR* Invalid = TEXT("\"',()[]{}=|*?<>"); *Invalid; ++Invalid)
			{
				if (Character == *Invalid)
				{
					return false;
				}
			}
		}
		return true;
	}
}

void FSoftObjectPath::SetPath(const FString& InPath)
{
	Reset();
	FString Path = InPath.TrimStartAndEnd();
	if (Path.IsEmpty() || Path.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		return;
	}
	// `Class'/Package.Asset'` names the same object as its quoted part.
	int32 Quote = INDEX_NONE;
	if (!Path.StartsWith(TEXT("/")) && Path.EndsWith(TEXT("'")) && Path.FindChar(TEXT('\''), Quote) && Quote < Path.Len() - 1)
	{
		// For "Class'/P.A'" the length is 11 and Quote is 5, so 4 characters from index 6 give
		// "/P.A".
		Path = Path.Mid(Quote + 1, Path.Len() - Quote - 2);
	}
	if (!IsObjectPathText(Path))
	{
		// Only long package names ("/Game/...", "/Script/...") name objects, and no name holds blanks, quotes,
		// commas, brackets or control characters; anything else is no path.
		UE_LOG(LogUObjectGlobals, Warning, TEXT("'%s' is no object path"), *InPath);
		return;
	}
	int32 Colon = INDEX_NONE;
	FString Top = Path;
	// Split off before the dots are looked for, so that a dot within the subobject path is not
	// taken for the package separator.
	if (Path.FindChar(TEXT(':'), Colon))
	{
		Top = Path.Left(Colon);
		SubPathString = Path.RightChop(Colon + 1);
	}
	int32 Dot = INDEX_NONE;
	if (!Top.FindChar(TEXT('.'), Dot))
	{
		// A package alone: "/Game/Maps/Start".
		AssetPath = FTopLevelAssetPath(FName(*Top), FName());
		return;
	}
	// "/Package.Asset.Sub" is also a subobject path.
	const FString Rest = Top.RightChop(Dot + 1);
	int32 SecondDot = INDEX_NONE;
	if (Rest.FindChar(TEXT('.'), SecondDot))
	{
		// "/P.A.B:C" arrives here with Rest "A.B" and SubPathString "C". They join to "B.C", and
		// ToString later writes "/P.A:B.C".
		SubPathString = Rest.RightChop(SecondDot + 1) + (SubPathString.IsEmpty() ? FString() : FString(TEXT(".")) + SubPathString);
		AssetPath = FTopLevelAssetPath(FName(*Top.Left(Dot)), FName(*Rest.Left(SecondDot)));
		return;
	}
	AssetPath = FTopLevelAssetPath(FName(*Top.Left(Dot)), FName(*Rest));
}

void FSoftObjectPath::Reset()
{
	AssetPath.Reset();
	SubPathString.Reset();
}

FString FSoftObjectPath::ToString() const
{
	if (IsNull())
	{
		return FString();
	}
	FString Result = AssetPath.ToString();
	if (!SubPathString.IsEmpty())
	{
		Result += TEXT(":") + SubPathString;
	}
	return Result;
}

UObject* FSoftObjectPath::ResolveObject() const
{
	if (IsNull())
	{
		return nullptr;
	}
	return StaticFindObject(nullptr, nullptr, *ToString());
}

bool FSoftObjectPath::ExportTextItem(FString& ValueStr, const FSoftObjectPath& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	if (IsNull())
	{
		ValueStr += TEXT("None");
	}
	else if (PortFlags & PPF_Delimited)
	{
		AppendQuoted(ValueStr, ToString());
	}
	else
	{
		ValueStr += ToString();
	}
	return true;
}

// Buffer moves only when a token was read. A token that is no path still counts as read and leaves
// this path reset.
bool FSoftObjectPath::ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
{
	FString Token;
	const TCHAR* End = ReadToken(Buffer, Token);
	if (!End)
	{
		return false;
	}
	SetPath(Token);
	Buffer = End;
	return true;
}

UClass* FSoftClassPath::ResolveClass() const
{
	return UE::CoreUObject::Private::AsClassDerivedFrom(ResolveObject(), nullptr);
}

FSoftObjectPtr& FSoftObjectPtr::operator=(const UObject* Object)
{
	ObjectPath = FSoftObjectPath(Object);
	WeakPtr = Object;
	return *this;
}

FSoftObjectPtr& FSoftObjectPtr::operator=(const FSoftObjectPath& Path)
{
	ObjectPath = Path;
	// Without this, Get would go on returning the object of the old path for as long as it lives.
	WeakPtr.Reset();
	return *this;
}

UObject* FSoftObjectPtr::Get() const
{
	// The weak pointer gives null once its object is gone. The path is then looked up again and
	// may find a new object of the same name; a failed lookup is retried on the next call.
	if (UObject* Cached = WeakPtr.Get())
	{
		return Cached;
	}
	UObject* Resolved = ObjectPath.ResolveObject();
	WeakPtr = Resolved;
	return Resolved;
}
