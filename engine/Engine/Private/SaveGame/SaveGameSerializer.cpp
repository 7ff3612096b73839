/*
 * Turns a save game object into bytes and back through reflection. A slot holds a four-byte mark,
 * a format version, the class path and one record per stored field: name, type text, value size
 * and value, closed by the name None. Structures nest such a record list, while arrays and maps
 * put a count before their elements. Loading matches records to the class's present fields by name
 * and type and skips the others by size. WriteElement and ReadElement must change together, since
 * one decodes what the other encodes.
 */
#include "SaveGame/SaveGameSerializer.h"

#include "GameFramework/SaveGame.h"
#include "SaveGame/SaveGameByteReader.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <cstring>
#include <new>

namespace
{
	constexpr uint8 SaveGameMagic[4] = {'B', 'V', 'S', 'G'};
	constexpr uint32 SaveGameFormatVersion = 1;
	const TCHAR* const EndOfTags = TEXT("None");

	// Structures cannot hold themselves by value, but an array of a structure inside it can recurse;
	// crafted slots must not walk the stack down with it.
	constexpr int32 MaxNestingDepth = 64;

	// Least significant byte first, as FSaveGameByteReader::ReadUInt32 expects: 258 becomes 02 01
	// 00 00.
	void WriteUInt32(TArray<uint8>& Out, uint32 Value)
	{
		const uint8 Bytes[4] = {uint8(Value), uint8(Value >> 8), uint8(Value >> 16), uint8(Value >> 24)};
		Out.Append(Bytes, 4);
	}

	void PatchUInt32(TArray<uint8>& Out, int32 At, uint32 Value)
	{
		Out[At] = uint8(Value);
		Out[At + 1] = uint8(Value >> 8);
		Out[At + 2] = uint8(Value >> 16);
		Out[At + 3] = uint8(Value >> 24);
	}

	// The length counts characters, not bytes, and no terminator is stored: "Hi" becomes 02 00 00
	// 00 48 00 69 00.
	void WriteString(TArray<uint8>& Out, const FString& String)
	{
		const int32 Length = String.Len();
		WriteUInt32(Out, static_cast<uint32>(Length));
		const int32 Start = Out.AddUninitialized(Length * 2);
		const TCHAR* Chars = *String;
		for (int32 Index = 0; Index < Length; ++Index)
		{
			Out[Start + Index * 2] = uint8(Chars[Index]);
			Out[Start + Index * 2 + 1] = uint8(Chars[Index] >> 8);
		}
	}

	// Containers are stored only if everything inside them can be encoded. A structure is accepted
	// whole, because its fields are tested one by one when they are written or looked up.
	bool IsStoredKind(const FProperty* Property)
	{
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			return Array->Inner && IsStoredKind(Array->Inner);
		}
		if (const FMapProperty* Map = CastField<FMapProperty>(Property))
		{
			return Map->KeyProp && Map->ValueProp && IsStoredKind(Map->KeyProp) && IsStoredKind(Map->ValueProp);
		}
		if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			return Struct->Struct != nullptr;
		}
		if (const FEnumProperty* Enum = CastField<FEnumProperty>(Property))
		{
			return Enum->GetUnderlyingProperty() != nullptr;
		}
		return Property->IsA<FBoolProperty>() || Property->IsA<FNumericProperty>() || Property->IsA<FStrProperty>()
			|| Property->IsA<FNameProperty>() || Property->IsA<FTextProperty>() || Property->IsA<FObjectPropertyBase>();
	}

	// The writer and FindStoredField share this test, so a field that has become transient is no
	// longer saved and its old records are skipped on load.
	bool IsStoredField(const FProperty* Property)
	{
		return !Property->HasAnyPropertyFlags(CPF_Transient) && IsStoredKind(Property);
	}

	// The type as a slot records it; a field is read back only when this text is the same.
	FString DescribeType(const FProperty* Property)
	{
		FString Type = Property->GetClass()->GetName();
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			Type += TEXT("(") + DescribeType(Array->Inner) + TEXT(")");
		}
		else if (const FMapProperty* Map = CastField<FMapProperty>(Property))
		{
			Type += TEXT("(") + DescribeType(Map->KeyProp) + TEXT(",") + DescribeType(Map->ValueProp) + TEXT(")");
		}
		else if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			// Only the name goes in, because the fields carry their own tags: a structure can gain
			// or lose fields and still match. It also ends the recursion for a structure that
			// holds an array of itself.
			Type += TEXT("(") + Struct->Struct->GetName() + TEXT(")");
		}
		else if (const FEnumProperty* Enum = CastField<FEnumProperty>(Property))
		{
			Type += TEXT("(") + DescribeType(Enum->GetUnderlyingProperty()) + TEXT(")");
		}
		else if (Property->IsA<FBoolProperty>() || Property->IsA<FNumericProperty>())
		{
			Type += TEXT("(") + FString::FromInt(Property->ElementSize) + TEXT(")");
		}
		// A fixed array of three floats gives FloatProperty(4)[3], so a changed length no longer
		// matches old records.
		if (Property->ArrayDim != 1)
		{
			Type += TEXT("[") + FString::FromInt(Property->ArrayDim) + TEXT("]");
		}
		return Type;
	}

	// Type texts of one save or load: each structure's fields are described once, not per element.
	class FTypeTexts
	{
	public:
		const FString& Get(const FProperty* Property)
		{
			if (const FString* Known = Texts.Find(Property))
			{
				return *Known;
			}
			// The reference points into the map, and a later Add can move the entries, so callers
			// use it before asking for another type.
			return Texts.Add(Property, DescribeType(Property));
		}

	private:
		TMap<const FProperty*, FString> Texts;
	};

	// The fewest bytes one element can take, so that a stored count is checked against what is left.
	int64 MinEncodedSize(const FProperty* Property)
	{
		if (Property->IsA<FBoolProperty>())
		{
			return 1;
		}
		if (Property->IsA<FNumericProperty>() || Property->IsA<FEnumProperty>())
		{
			return Property->ElementSize;
		}
		if (Property->IsA<FStructProperty>())
		{
			// Even a structure without stored fields writes the closing None: 4 length bytes plus
			// 4 characters of 2 bytes, 12 in all.
			return 4 + 2 * 4;
		}
		return 4;
	}

	void WriteTaggedFields(TArray<uint8>& Out, const UStruct* Struct, const void* Container, FTypeTexts& Types);

	void WriteElement(TArray<uint8>& Out, const FProperty* Property, const void* Value, FTypeTexts& Types)
	{
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			Out.Add(Bool->GetPropertyValue(Value) ? 1 : 0);
		}
		else if (Property->IsA<FNumericProperty>() || Property->IsA<FEnumProperty>())
		{
			Out.Append(static_cast<const uint8*>(Value), Property->ElementSize);
		}
		else if (Property->IsA<FStrProperty>())
		{
			WriteString(Out, *static_cast<const FString*>(Value));
		}
		else if (Property->IsA<FNameProperty>())
		{
			WriteString(Out, static_cast<const FName*>(Value)->ToString());
		}
		else if (Property->IsA<FTextProperty>())
		{
			// Only the displayed string is stored, so the text read back has lost its localization
			// key.
			WriteString(Out, static_cast<const FText*>(Value)->ToString());
		}
		else if (Property->IsA<FSoftObjectProperty>())
		{
			// This branch must precede FObjectPropertyBase, from which FSoftObjectProperty
			// derives. Storing the path itself keeps a reference whose target is not loaded.
			WriteString(Out, static_cast<const FSoftObjectPtr*>(Value)->ToString());
		}
		else if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property))
		{
			const UObject* Referenced = Object->GetObjectPropertyValue(Value);
			// A null reference becomes an empty string, which FindReferencedObject turns back into
			// null.
			WriteString(Out, Referenced ? Referenced->GetPathName() : FString());
		}
		else if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			WriteTaggedFields(Out, Struct->Struct, Value, Types);
		}
		else if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			void* ArrayValue = const_cast<void*>(Value);
			const int32 Num = Array->Num(ArrayValue);
			WriteUInt32(Out, static_cast<uint32>(Num));
			for (int32 Index = 0; Index < Num; ++Index)
			{
				WriteElement(Out, Array->Inner, Array->GetElement(ArrayValue, Index), Types);
			}
		}
		else if (const FMapProperty* Map = CastField<FMapProperty>(Property))
		{
			void* MapValue = const_cast<void*>(Value);
			WriteUInt32(Out, static_cast<uint32>(Map->MapOps->Num(MapValue)));
			struct FPairWriter
			{
				TArray<uint8>* Out;
				const FMapProperty* Map;
				FTypeTexts* Types;
			} Writer{&Out, Map, &Types};
			Map->MapOps->ForEach(MapValue, [](void* Context, const void* Key, void* PairValue) {
				FPairWriter& PairWriter = *static_cast<FPairWriter*>(Context);
				WriteElement(*PairWriter.Out, PairWriter.Map->KeyProp, Key, *PairWriter.Types);
				WriteElement(*PairWriter.Out, PairWriter.Map->ValueProp, PairValue, *PairWriter.Types);
			}, &Writer);
		}
	}

	void WriteTaggedFields(TArray<uint8>& Out, const UStruct* Struct, const void* Container, FTypeTexts& Types)
	{
		for (const FProperty* Property = Struct->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (!IsStoredField(Property))
			{
				continue;
			}
			WriteString(Out, Property->GetName());
			WriteString(Out, Types.Get(Property));
			// The size is unknown until the value is written, so four bytes are reserved and
			// patched afterwards; an int32 field stores 4 here. An index is kept because a pointer
			// would go stale when Out grows.
			const int32 SizeAt = Out.AddUninitialized(4);
			const int32 ValueStart = Out.Num();
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
			{
				WriteElement(Out, Property, Property->ContainerPtrToValuePtr<uint8>(Container, Index), Types);
			}
			PatchUInt32(Out, SizeAt, static_cast<uint32>(Out.Num() - ValueStart));
		}
		WriteString(Out, EndOfTags);
	}

	// Searches only objects already in memory and loads nothing. A path that is not found gives
	// null, so the reference is cleared but the load goes on.
	UObject* FindReferencedObject(const FObjectPropertyBase* Property, const FString& Path)
	{
		if (Path.IsEmpty())
		{
			return nullptr;
		}
		if (const FClassProperty* ClassProperty = CastField<FClassProperty>(Property))
		{
			UClass* Class = static_cast<UClass*>(StaticFindObject(UClass::StaticClass(), nullptr, *Path));
			return Class && (!ClassProperty->MetaClass || Class->IsChildOf(ClassProperty->MetaClass)) ? Class : nullptr;
		}
		UObject* Object = StaticFindObject(Property->PropertyClass ? Property->PropertyClass : UObject::StaticClass(), nullptr, *Path);
		return Object;
	}

	bool ReadTaggedFields(FSaveGameByteReader& Reader, const UStruct* Struct, void* Container, int32 Depth, FTypeTexts& Types);

	bool ReadElement(FSaveGameByteReader& Reader, const FProperty* Property, void* Value, int32 Depth, FTypeTexts& Types)
	{
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			uint8 Byte = 0;
			Reader.ReadBytes(&Byte, 1);
			Bool->SetPropertyValue(Value, Byte != 0);
		}
		else if (Property->IsA<FNumericProperty>() || Property->IsA<FEnumProperty>())
		{
			Reader.ReadBytes(Value, Property->ElementSize);
		}
		else if (Property->IsA<FStrProperty>())
		{
			Reader.ReadString(*static_cast<FString*>(Value));
		}
		else if (Property->IsA<FNameProperty>())
		{
			FString Text;
			if (Reader.ReadString(Text))
			{
				*static_cast<FName*>(Value) = FName(*Text);
			}
		}
		else if (Property->IsA<FTextProperty>())
		{
			FString Text;
			if (Reader.ReadString(Text))
			{
				*static_cast<FText*>(Value) = FText::FromString(MoveTemp(Text));
			}
		}
		else if (Property->IsA<FSoftObjectProperty>())
		{
			FString Path;
			if (Reader.ReadString(Path))
			{
				*static_cast<FSoftObjectPtr*>(Value) = FSoftObjectPath(Path);
			}
		}
		else if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property))
		{
			FString Path;
			if (Reader.ReadString(Path))
			{
				Object->SetObjectPropertyValue(Value, FindReferencedObject(Object, Path));
			}
		}
		else if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			return ReadTaggedFields(Reader, Struct->Struct, Value, Depth + 1, Types);
		}
		else if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			const int32 Num = Reader.ReadInt32();
			// Checked before resizing, so that the count stays within what the remaining bytes
			// could hold. With 10 bytes left and int32 elements, 10 / 4 allows 2, and a count of 3
			// is refused.
			if (Reader.IsError() || Num < 0 || Num > Reader.Remaining() / MinEncodedSize(Array->Inner))
			{
				return false;
			}
			Array->Resize(Value, Num);
			for (int32 Index = 0; Index < Num; ++Index)
			{
				if (!ReadElement(Reader, Array->Inner, Array->GetElement(Value, Index), Depth + 1, Types))
				{
					return false;
				}
			}
		}
		else if (const FMapProperty* Map = CastField<FMapProperty>(Property))
		{
			const int32 Num = Reader.ReadInt32();
			if (Reader.IsError() || Num < 0 || Num > Reader.Remaining() / (MinEncodedSize(Map->KeyProp) + MinEncodedSize(Map->ValueProp)))
			{
				return false;
			}
			Map->MapOps->Empty(Value);
			const FProperty* KeyProp = Map->KeyProp;
			const std::align_val_t KeyAlignment{static_cast<size_t>(FMath::Max(KeyProp->GetMinAlignment(), 1))};
			// One key buffer serves all pairs. It is raw memory, so InitializeValue must construct
			// the key before the first read, and DestroyValue must run before the delete with the
			// same alignment.
			void* Key = ::operator new(static_cast<size_t>(KeyProp->GetSize()), KeyAlignment);
			KeyProp->InitializeValue(Key);
			bool bRead = true;
			for (int32 Index = 0; Index < Num && bRead; ++Index)
			{
				// The key must be complete before FindOrAdd looks it up, which the && guarantees.
				// A repeated key gets its earlier entry, so the later value wins. A failure ends
				// the loop but still reaches the cleanup.
				bRead = ReadElement(Reader, KeyProp, Key, Depth + 1, Types)
					&& ReadElement(Reader, Map->ValueProp, Map->MapOps->FindOrAdd(Value, Key), Depth + 1, Types);
			}
			KeyProp->DestroyValue(Key);
			::operator delete(Key, KeyAlignment);
			return bRead;
		}
		return !Reader.IsError();
	}

	// Ignores case, as comparing FName values does, and also finds inherited fields, which
	// PropertyLink includes.
	const FProperty* FindStoredField(const UStruct* Struct, const FString& Name)
	{
		for (const FProperty* Property = Struct->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (IsStoredField(Property) && Property->GetName().Equals(Name, ESearchCase::IgnoreCase))
			{
				return Property;
			}
		}
		return nullptr;
	}

	bool ReadTaggedFields(FSaveGameByteReader& Reader, const UStruct* Struct, void* Container, int32 Depth, FTypeTexts& Types)
	{
		// Array and map elements add to the depth too, so a structure inside an array adds two: 32
		// such levels reach 64 and pass, the 33rd reaches 66 and fails.
		if (Depth > MaxNestingDepth)
		{
			return false;
		}
		for (;;)
		{
			FString Name;
			if (!Reader.ReadString(Name))
			{
				return false;
			}
			if (Name.Equals(EndOfTags, ESearchCase::CaseSensitive))
			{
				return true;
			}
			FString Type;
			Reader.ReadString(Type);
			const uint32 Size = Reader.ReadUInt32();
			// Split moves Reader past the whole value, so the continue below skips it and decoding
			// cannot run into the next record. Reader errors persist, so the one check that
			// follows also covers the type and size reads.
			FSaveGameByteReader ValueReader = Reader.Split(static_cast<int64>(Size));
			if (Reader.IsError())
			{
				return false;
			}
			const FProperty* Property = FindStoredField(Struct, Name);
			if (!Property || !Types.Get(Property).Equals(Type, ESearchCase::CaseSensitive))
			{
				continue;
			}
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
			{
				if (!ReadElement(ValueReader, Property, Property->ContainerPtrToValuePtr<uint8>(Container, Index), Depth, Types))
				{
					return false;
				}
			}
			// Leftover bytes mean the value does not have the layout its type promises.
			if (!ValueReader.AtEnd())
			{
				return false;
			}
		}
	}

	UClass* FindSaveGameClass(const FString& Path)
	{
		UClass* Class = Path.IsEmpty() ? nullptr : static_cast<UClass*>(StaticFindObject(UClass::StaticClass(), nullptr, *Path));
		// The class must already be loaded. Read creates it as a USaveGame, so unrelated classes
		// are refused, and abstract ones cannot be instantiated.
		if (!Class || !Class->IsChildOf(USaveGame::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
		{
			return nullptr;
		}
		return Class;
	}
}

namespace SaveGameSerializer
{
	void Write(const USaveGame& SaveGameObject, TArray<uint8>& OutBytes)
	{
		OutBytes.Reset();
		OutBytes.Append(SaveGameMagic, 4);
		WriteUInt32(OutBytes, SaveGameFormatVersion);
		const UClass* Class = SaveGameObject.GetClass();
		WriteString(OutBytes, Class->GetPathName());
		FTypeTexts Types;
		WriteTaggedFields(OutBytes, Class, &SaveGameObject, Types);
	}

	USaveGame* Read(const uint8* Bytes, int64 Size)
	{
		if (!Bytes || Size < 0)
		{
			return nullptr;
		}
		FSaveGameByteReader Reader(Bytes, Size);
		uint8 Magic[4] = {};
		Reader.ReadBytes(Magic, 4);
		const uint32 Version = Reader.ReadUInt32();
		FString ClassPath;
		Reader.ReadString(ClassPath);
		// One test covers all the header reads, because reader errors persist. No object is
		// created until the mark and version pass; version 0 is refused like any above the current
		// one.
		if (Reader.IsError() || std::memcmp(Magic, SaveGameMagic, 4) != 0 || Version == 0 || Version > SaveGameFormatVersion)
		{
			return nullptr;
		}
		UClass* Class = FindSaveGameClass(ClassPath);
		if (!Class)
		{
			return nullptr;
		}
		USaveGame* Object = NewObject<USaveGame>(GetTransientPackage(), Class);
		FTypeTexts Types;
		// Bytes after the closing None fail the load as well.
		if (!Object || !ReadTaggedFields(Reader, Class, Object, 0, Types) || !Reader.AtEnd())
		{
			// What was read so far is dropped with the object; the caller never sees half a slot.
			return nullptr;
		}
		return Object;
	}
}
