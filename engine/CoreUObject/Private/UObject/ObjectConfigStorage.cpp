/*
 * Moves configuration properties between an object and the config cache. Both directions walk the
 * properties of the object's class, pick those marked CPF_Config and build the same section and
 * key names, so saved values can be found again on load. Without a config cache or a file name,
 * both return without doing anything.
 */
#include "Misc/ConfigCacheIni.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

// Configuration properties live in the section named after the class's script path ("/Script/Pkg.Class"), one key
// per property in its engine text form; an element of a fixed-size array uses the key "Name[Index]".

namespace
{
	// With ArrayDim 3, a property Speed gives Speed[0], Speed[1] and Speed[2]; with ArrayDim 1 the
	// key is plain Speed.
	FString ConfigKeyOf(const FProperty* Property, int32 Index)
	{
		FString Key = Property->GetName();
		if (Property->ArrayDim > 1)
		{
			Key += FString::Printf(TEXT("[%d]"), Index);
		}
		return Key;
	}

	// An explicit, non-empty Filename wins over the class's ClassConfigName; an empty result tells
	// the caller to give up.
	FString ConfigFilenameOf(const UClass* ConfigClass, const TCHAR* Filename)
	{
		if (Filename && *Filename)
		{
			return FString(Filename);
		}
		return ConfigClass->ClassConfigName.IsNone() ? FString() : ConfigClass->ClassConfigName.ToString();
	}
}

void UObject::LoadConfig(UClass* ConfigClass, const TCHAR* Filename, uint32 PropagationFlags, FProperty* PropertyToLoad)
{
	UClass* const ObjectClass = GetClass();
	ConfigClass = ConfigClass ? ConfigClass : ObjectClass;
	const FString File = ConfigFilenameOf(ConfigClass, Filename);
	if (!GConfig || File.IsEmpty())
	{
		return;
	}
	// The section comes from ConfigClass but the properties from the object's own class, so
	// passing a parent class reads the parent's section into this object.
	const FString Section = ConfigClass->GetPathName();
	for (TFieldIterator<FProperty> It(ObjectClass); It; ++It)
	{
		FProperty* Property = *It;
		if (!Property->HasAnyPropertyFlags(CPF_Config) || (PropertyToLoad && Property != PropertyToLoad))
		{
			continue;
		}
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			FString Text;
			// A missing key leaves that element as it is.
			if (!GConfig->GetString(*Section, *ConfigKeyOf(Property, Index), Text, File))
			{
				continue;
			}
			// Imported into a scratch value first, so that text that does not parse leaves the property as it was.
			void* const Value = Property->ContainerPtrToValuePtr<void>(this, Index);
			TArray<uint8> Scratch;
			Scratch.SetNumZeroed(Property->ElementSize);
			Property->InitializeValue(Scratch.GetData());
			// Starting from the current value means parts the text does not mention keep what they
			// had.
			Property->CopySingleValue(Scratch.GetData(), Value);
			if (Property->ImportText_Direct(*Text, Scratch.GetData(), this, PPF_None))
			{
				Property->CopySingleValue(Value, Scratch.GetData());
			}
			// The scratch array holds raw bytes and would not run the value's destructor, so
			// strings or arrays inside it must be released here, whether or not the import worked.
			Property->DestroyValue(Scratch.GetData());
		}
	}
}

void UObject::SaveConfig(EPropertyFlags RequiredPropertyFlags, const TCHAR* Filename, FConfigCacheIni* Config, bool bAllowCopyToDefaultObject)
{
	Config = Config ? Config : GConfig;
	UClass* const ObjectClass = GetClass();
	const FString File = ConfigFilenameOf(ObjectClass, Filename);
	if (!Config || File.IsEmpty())
	{
		return;
	}
	const FString Section = ObjectClass->GetPathName();
	for (TFieldIterator<FProperty> It(ObjectClass); It; ++It)
	{
		const FProperty* Property = *It;
		// A property needs CPF_Config and at least one of the required flags.
		if (!Property->HasAnyPropertyFlags(RequiredPropertyFlags) || !Property->HasAnyPropertyFlags(CPF_Config))
		{
			continue;
		}
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			FString Text;
			Property->ExportText_InContainer(Index, Text, this, nullptr, this, PPF_None);
			Config->SetString(*Section, *ConfigKeyOf(Property, Index), *Text, File);
		}
	}
	Config->Flush(false, File);
}
