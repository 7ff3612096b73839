/*
 * Builds classes, functions, structs, enums and packages from static records. Each public builder
 * fills a caller-owned singleton pointer and does nothing further once that object is built, so
 * repeated calls are cheap. Functions, structs, enums and packages publish their pointer before
 * going on, and classes set a constructed flag, because building members can lead back to the same
 * type. Property records are consumed from last to first by ConstructFProperty, which calls itself
 * for the inner properties of containers and enums. Linking comes after the properties have been
 * added.
 */
#include "UObject/GeneratedRecords.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <cstdlib>
#include <cstring>

namespace UECodeGen_Private
{
	namespace
	{
		// The converted text lasts only until the end of the full expression, so the name is made
		// inside it and no pointer to the text is kept.
		FName NameFromUTF8(const char* Text)
		{
			return FName(UTF8_TO_TCHAR(Text));
		}

		// Where a set-bit function writes: the byte of the flag in its owner and its mask.
		void PlaceBool(FBoolProperty* Property, const FPropertyParams& Params)
		{
			const bool bNative = !!(Params.Flags & EPropertyGenFlags::NativeBool);
			// Without a setter or an owner size there is nothing to probe, so the flag is treated
			// as a whole native bool at offset 0, as for a bool held inside a container.
			if (!Params.SetBitFunc || Params.SizeOfOuter == 0)
			{
				Property->SetBoolSize(Params.ElementSize, true);
				Property->Offset_Internal = 0;
				return;
			}
			// The setter runs on zeroed scratch memory, not on a constructed owner, so it must do
			// no more than write its flag. An owner of 20 bytes gets a buffer of 32, a multiple of
			// the alignment.
			const SIZE_T Size = Align(Params.SizeOfOuter, 16);
			uint8* Buffer = static_cast<uint8*>(std::aligned_alloc(16, Size));
			std::memset(Buffer, 0, Size);
			Params.SetBitFunc(Buffer);
			int32 Offset = 0;
			uint8 Mask = 1;
			for (SIZE_T Index = 0; Index < Params.SizeOfOuter; ++Index)
			{
				// The first byte that is no longer zero reveals the place. If the setter turns on
				// the third bit of byte 9, the byte reads 4, giving offset 9 and mask 4. If
				// nothing changed, offset 0 and mask 1 remain.
				if (Buffer[Index])
				{
					Offset = static_cast<int32>(Index);
					Mask = Buffer[Index];
					break;
				}
			}
			std::free(Buffer);
			Property->SetBoolSize(Params.ElementSize, bNative, Mask);
			Property->Offset_Internal = Offset;
		}

		// The property is not attached yet; ConstructFProperty hands it to its owner through
		// AddCppProperty once its fields are filled in.
		template<typename PropertyType>
		PropertyType* NewProperty(FFieldVariant Outer, const FPropertyParams& Params)
		{
			return new PropertyType(Outer, NameFromUTF8(Params.NameUTF8), Params.ObjectFlags);
		}

		// Both the cursor and the count are references, so records used up by nested calls are
		// also gone for the caller.
		void ConstructFProperty(FFieldVariant Outer, const FPropertyParamsBase* const*& PropertyArray, int32& NumProperties)
		{
			// The cursor stands one past the next record, so it steps back before reading.
			const FPropertyParams& Params = **--PropertyArray;
			FProperty* NewProp = nullptr;
			// Number of inner records that belong to this property and must be read straight after
			// it.
			int32 ReadMore = 0;
			switch (Params.Flags & PropertyTypeMask)
			{
				case EPropertyGenFlags::Byte:
				{
					FByteProperty* Property = NewProperty<FByteProperty>(Outer, Params);
					Property->Enum = Params.EnumFunc ? Params.EnumFunc() : nullptr;
					NewProp = Property;
					break;
				}
				case EPropertyGenFlags::Int8:
					NewProp = NewProperty<FInt8Property>(Outer, Params);
					break;
				case EPropertyGenFlags::Int16:
					NewProp = NewProperty<FInt16Property>(Outer, Params);
					break;
				case EPropertyGenFlags::Int:
					NewProp = NewProperty<FIntProperty>(Outer, Params);
					break;
				case EPropertyGenFlags::Int64:
					NewProp = NewProperty<FInt64Property>(Outer, Params);
					break;
				case EPropertyGenFlags::UInt16:
					NewProp = NewProperty<FUInt16Property>(Outer, Params);
					break;
				case EPropertyGenFlags::UInt32:
					NewProp = NewProperty<FUInt32Property>(Outer, Params);
					break;
				case EPropertyGenFlags::UInt64:
					NewProp = NewProperty<FUInt64Property>(Outer, Params);
					break;
				case EPropertyGenFlags::Float:
					NewProp = NewProperty<FFloatProperty>(Outer, Params);
					break;
				case EPropertyGenFlags::Double:
					NewProp = NewProperty<FDoubleProperty>(Outer, Params);
					break;
				case EPropertyGenFlags::Bool:
				{
					FBoolProperty* Property = NewProperty<FBoolProperty>(Outer, Params);
					PlaceBool(Property, Params);
					NewProp = Property;
					break;
				}
				case EPropertyGenFlags::Class:
				{
					FClassProperty* Property = NewProperty<FClassProperty>(Outer, Params);
					// Without a class function the property accepts the broadest type: UClass for
					// the reference itself, and UObject as the base of the classes it may name.
					Property->PropertyClass = Params.ClassFunc ? Params.ClassFunc() : UClass::StaticClass();
					Property->MetaClass = Params.MetaClassFunc ? Params.MetaClassFunc() : UObject::StaticClass();
					NewProp = Property;
					break;
				}
				case EPropertyGenFlags::Object:
				{
					FObjectProperty* Property = NewProperty<FObjectProperty>(Outer, Params);
					Property->PropertyClass = Params.ClassFunc ? Params.ClassFunc() : UObject::StaticClass();
					NewProp = Property;
					break;
				}
				case EPropertyGenFlags::WeakObject:
				{
					FWeakObjectProperty* Property = NewProperty<FWeakObjectProperty>(Outer, Params);
					Property->PropertyClass = Params.ClassFunc ? Params.ClassFunc() : UObject::StaticClass();
					NewProp = Property;
					break;
				}
				case EPropertyGenFlags::SoftObject:
				{
					FSoftObjectProperty* Property = NewProperty<FSoftObjectProperty>(Outer, Params);
					Property->PropertyClass = Params.ClassFunc ? Params.ClassFunc() : UObject::StaticClass();
					NewProp = Property;
					break;
				}
				case EPropertyGenFlags::SoftClass:
				{
					FSoftClassProperty* Property = NewProperty<FSoftClassProperty>(Outer, Params);
					Property->PropertyClass = UClass::StaticClass();
					Property->MetaClass = Params.MetaClassFunc ? Params.MetaClassFunc() : UObject::StaticClass();
					NewProp = Property;
					break;
				}
				case EPropertyGenFlags::Name:
					NewProp = NewProperty<FNameProperty>(Outer, Params);
					break;
				case EPropertyGenFlags::Str:
					NewProp = NewProperty<FStrProperty>(Outer, Params);
					break;
				case EPropertyGenFlags::Text:
					NewProp = NewProperty<FTextProperty>(Outer, Params);
					break;
				case EPropertyGenFlags::Array:
				{
					FArrayProperty* Property = NewProperty<FArrayProperty>(Outer, Params);
					Property->SetArrayOps(Params.ArrayOps);
					NewProp = Property;
					// One inner record follows, describing the element type.
					ReadMore = 1;
					break;
				}
				case EPropertyGenFlags::Map:
				{
					FMapProperty* Property = NewProperty<FMapProperty>(Outer, Params);
					Property->SetMapOps(Params.MapOps);
					NewProp = Property;
					// Two inner records follow, one for the key and one for the value, and are
					// added to the map in the order they are read.
					ReadMore = 2;
					break;
				}
				case EPropertyGenFlags::Struct:
				{
					FStructProperty* Property = NewProperty<FStructProperty>(Outer, Params);
					// Unlike the optional class and enum functions, this one is called without a
					// test, so a struct record must supply it.
					Property->SetStruct(Params.ScriptStructFunc());
					NewProp = Property;
					break;
				}
				case EPropertyGenFlags::Enum:
				{
					FEnumProperty* Property = NewProperty<FEnumProperty>(Outer, Params);
					Property->SetEnum(Params.EnumFunc ? Params.EnumFunc() : nullptr);
					NewProp = Property;
					// The inner record is the integer property that stores the enum's value.
					ReadMore = 1;
					break;
				}
				case EPropertyGenFlags::Delegate:
				{
					FDelegateProperty* Property = NewProperty<FDelegateProperty>(Outer, Params);
					Property->SignatureFunction = Params.SignatureFunctionFunc ? Params.SignatureFunctionFunc() : nullptr;
					NewProp = Property;
					break;
				}
				case EPropertyGenFlags::InlineMulticastDelegate:
				{
					FMulticastInlineDelegateProperty* Property = NewProperty<FMulticastInlineDelegateProperty>(Outer, Params);
					Property->SignatureFunction = Params.SignatureFunctionFunc ? Params.SignatureFunctionFunc() : nullptr;
					NewProp = Property;
					break;
				}
				default:
					checkf(false, TEXT("Unknown property kind in the record of %s"), *NameFromUTF8(Params.NameUTF8).ToString());
					break;
			}
			NewProp->ArrayDim = Params.ArrayDim;
			// Added to the flags already there, so those set by the property's own constructor are
			// kept.
			NewProp->PropertyFlags |= Params.PropertyFlags;
			// PlaceBool has already found the byte of a bool by probing; writing the record's
			// offset would overwrite it.
			if ((Params.Flags & PropertyTypeMask) != EPropertyGenFlags::Bool)
			{
				NewProp->Offset_Internal = Params.Offset;
			}
			if (Params.RepNotifyFuncUTF8)
			{
				NewProp->RepNotifyFunc = NameFromUTF8(Params.RepNotifyFuncUTF8);
			}
			// An owner that is an object must be a UStruct, and a field owner must be a property,
			// because both casts are unchecked.
			if (Outer.IsUObject())
			{
				static_cast<UStruct*>(Outer.ToUObject())->AddCppProperty(NewProp);
			}
			else
			{
				static_cast<FProperty*>(Outer.ToField())->AddCppProperty(NewProp);
			}
			// Counted off before the inner records are read, as each nested call counts off its
			// own.
			--NumProperties;
			for (; ReadMore; --ReadMore)
			{
				// With the records element, array and a count of 2, the array is read first and
				// leaves 1. This call then reads the element, now owned by the array, and leaves
				// 0, which ends the loop in ConstructFProperties.
				ConstructFProperty(NewProp, PropertyArray, NumProperties);
			}
		}

		// Records come innermost first (element before array, underlying byte before enum), and are
		// read last to first so that every property is made before the ones it holds.
		void ConstructFProperties(FFieldVariant Outer, const FPropertyParamsBase* const* PropertyArray, int32 NumProperties)
		{
			// Starts one past the last record. A count of 0 leaves the loop unentered, so nothing
			// is read from the array.
			PropertyArray += NumProperties;
			while (NumProperties > 0)
			{
				ConstructFProperty(Outer, PropertyArray, NumProperties);
			}
		}
	}

	// Completes a class object that already exists: flags, config name, functions and properties
	// are added to what ClassNoRegisterFunc returns. CLASS_Constructed, not the pointer alone,
	// tells whether that has been done.
	void ConstructUClass(UClass*& OutClass, const FClassParams& Params)
	{
		if (OutClass && OutClass->HasAnyClassFlags(CLASS_Constructed))
		{
			return;
		}
		// Dependencies are built first, before this class reads flags from its super class.
		// Building one may complete this class too, which is why the flag is tested again below.
		for (uint32 Index = 0; Index < Params.NumDependencySingletons; ++Index)
		{
			Params.DependencySingletonFuncArray[Index]();
		}
		UClass* NewClass = Params.ClassNoRegisterFunc();
		OutClass = NewClass;
		if (NewClass->HasAnyClassFlags(CLASS_Constructed))
		{
			return;
		}
		// The constructed flag is set before functions and properties are made. They may ask for
		// this class while it is being filled, and must get the unfinished object back instead of
		// starting a second build.
		NewClass->ClassFlags |= Params.ClassFlags | CLASS_Constructed;
		if (UClass* SuperClass = NewClass->GetSuperClass())
		{
			// Only flags in the inherit mask pass down, while cast flags are taken whole so that
			// casts to each ancestor type succeed.
			NewClass->ClassFlags |= SuperClass->ClassFlags & CLASS_ScriptInherit;
			NewClass->ClassCastFlags |= SuperClass->ClassCastFlags;
		}
		if (Params.ClassConfigNameUTF8)
		{
			NewClass->ClassConfigName = NameFromUTF8(Params.ClassConfigNameUTF8);
		}
		NewClass->SetCppTypeInfoStatic(Params.CppClassInfo);
		if (Params.NumFunctions)
		{
			NewClass->CreateLinkAndAddChildFunctionsToMap(Params.FunctionLinkArray, Params.NumFunctions);
		}
		ConstructFProperties(NewClass, Params.PropertyArray, static_cast<int32>(Params.NumProperties));
		// Linking needs the complete property list, so it follows the last addition.
		NewClass->StaticLink();
	}

	void ConstructUFunction(UFunction** SingletonPtr, const FFunctionParams& Params)
	{
		UObject* Outer = Params.OuterFunc ? Params.OuterFunc() : nullptr;
		UFunction* SuperFunction = Params.SuperFunc ? Params.SuperFunc() : nullptr;
		// Building the outer class builds its functions, this one included.
		if (*SingletonPtr)
		{
			return;
		}
		// Delegate signatures get their own class, so they can be told from callable functions by
		// type.
		const bool bDelegate = !!(Params.FunctionFlags & FUNC_Delegate);
		FStaticConstructObjectParameters ObjectParams(bDelegate ? UDelegateFunction::StaticClass() : UFunction::StaticClass());
		ObjectParams.Outer = Outer;
		ObjectParams.Name = NameFromUTF8(Params.NameUTF8);
		ObjectParams.SetFlags = Params.ObjectFlags;
		UFunction* NewFunction = static_cast<UFunction*>(StaticConstructObject_Internal(ObjectParams));
		*SingletonPtr = NewFunction;
		// The singleton is a plain pointer the collector does not know about; rooting the function
		// keeps it from being swept and the pointer from dangling.
		NewFunction->AddToRoot();
		NewFunction->SetSuperStruct(SuperFunction);
		NewFunction->FunctionFlags = Params.FunctionFlags;
		NewFunction->RPCId = Params.RPCId;
		NewFunction->RPCResponseId = Params.RPCResponseId;
		// The parameters are the function's whole structure here, so both sizes take the same
		// value.
		NewFunction->PropertiesSize = Params.StructureSize;
		NewFunction->ParmsSize = Params.StructureSize;
		NewFunction->MinAlignment = 16;
		ConstructFProperties(NewFunction, Params.PropertyArray, Params.NumProperties);
		NewFunction->Bind();
		NewFunction->StaticLink();
	}

	void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params)
	{
		UObject* Outer = Params.OuterFunc ? Params.OuterFunc() : nullptr;
		UScriptStruct* SuperStruct = Params.SuperFunc ? Params.SuperFunc() : nullptr;
		// Tested only after the outer and super functions have run, because either may have built
		// this struct in the meantime.
		if (OutStruct)
		{
			return;
		}
		// The native operations are optional; a record without them passes null on to
		// SetCppStructOps.
		UScriptStruct::ICppStructOps* StructOps = Params.StructOpsFunc ? static_cast<UScriptStruct::ICppStructOps*>(Params.StructOpsFunc()) : nullptr;
		FStaticConstructObjectParameters ObjectParams(UScriptStruct::StaticClass());
		ObjectParams.Outer = Outer;
		ObjectParams.Name = NameFromUTF8(Params.NameUTF8);
		ObjectParams.SetFlags = Params.ObjectFlags;
		UScriptStruct* NewStruct = static_cast<UScriptStruct*>(StaticConstructObject_Internal(ObjectParams));
		// Published before the properties are made, so a member whose type leads back to this
		// struct finds it and the recursion stops.
		OutStruct = NewStruct;
		NewStruct->AddToRoot();
		NewStruct->SetSuperStruct(SuperStruct);
		NewStruct->StructFlags |= Params.StructFlags;
		if (SuperStruct)
		{
			NewStruct->StructFlags |= SuperStruct->StructFlags & STRUCT_Inherit;
		}
		NewStruct->SetCppStructOps(StructOps);
		// Size and alignment come from the record, so they must match the native type whose memory
		// the properties describe.
		NewStruct->PropertiesSize = Params.SizeOf;
		NewStruct->MinAlignment = Params.AlignOf;
		ConstructFProperties(NewStruct, Params.PropertyArray, Params.NumProperties);
		NewStruct->StaticLink();
	}

	void ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params)
	{
		UObject* Outer = Params.OuterFunc ? Params.OuterFunc() : nullptr;
		// Asking for the outer can build this enum as well, so the test follows that call.
		if (OutEnum)
		{
			return;
		}
		FStaticConstructObjectParameters ObjectParams(UEnum::StaticClass());
		ObjectParams.Outer = Outer;
		ObjectParams.Name = NameFromUTF8(Params.NameUTF8);
		ObjectParams.SetFlags = Params.ObjectFlags;
		UEnum* NewEnum = static_cast<UEnum*>(StaticConstructObject_Internal(ObjectParams));
		OutEnum = NewEnum;
		NewEnum->AddToRoot();
		TArray<TPair<FName, int64>> Names;
		for (int32 Index = 0; Index < Params.NumEnumerators; ++Index)
		{
			Names.Add(TPair<FName, int64>(NameFromUTF8(Params.EnumeratorParams[Index].NameUTF8), Params.EnumeratorParams[Index].Value));
		}
		// SetEnums copies the list, so the local array may go away afterwards. The form is a plain
		// number in the record and has to match a value of ECppForm.
		NewEnum->SetEnums(Names, static_cast<UEnum::ECppForm>(Params.CppForm), Params.EnumFlags);
		// Converted and assigned in one statement, as the temporary text does not outlive it.
		NewEnum->CppType = UTF8_TO_TCHAR(Params.CppTypeUTF8);
	}

	void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params)
	{
		if (OutPackage)
		{
			return;
		}
		UPackage* Package = CreatePackage(UTF8_TO_TCHAR(Params.NameUTF8));
		// Published before the singleton functions run. They may ask for this package as their
		// outer, and the early return above then gives it to them without running the list again.
		OutPackage = Package;
		Package->AddToRoot();
		Package->SetPackageFlags(Params.PackageFlags);
		Package->BodyCRC = Params.BodyCRC;
		Package->DeclarationsCRC = Params.DeclarationsCRC;
		// Runs the listed functions last, when the package already has its flags and checksums.
		for (int32 Index = 0; Index < Params.NumSingletons; ++Index)
		{
			Params.SingletonFuncArray[Index]();
		}
	}
}
