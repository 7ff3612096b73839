/*
 * Fills the configured properties of a settings class's default object from the configuration, one
 * property at a time, once the base class has initialised them.
 */
#include "Engine/DeveloperSettings.h"

#include "Misc/ConfigCacheIni.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <new>

UDeveloperSettings::UDeveloperSettings(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UDeveloperSettings::PostInitProperties()
{
	Super::PostInitProperties();
	UClass* Class = GetClass();
	// Other instances leave here; only the default object reads the configuration.
	if (!HasAnyFlags(RF_ClassDefaultObject) || GConfig == nullptr || Class->ClassConfigName.IsNone())
	{
		return;
	}
	const FString Branch = Class->ClassConfigName == FName(TEXT("Game")) ? GGameIni : (Class->ClassConfigName == FName(TEXT("Engine")) ? GEngineIni : Class->ClassConfigName.ToString());
	// The section follows the object's actual class, so inherited properties are also read from
	// the derived class's section.
	const FString Section = Class->GetPathName();
	for (TFieldIterator<FProperty> It(Class); It; ++It)
	{
		FProperty* Property = *It;
		FString Value;
		if (Property->HasAnyPropertyFlags(CPF_Config) && GConfig->GetString(*Section, *Property->GetName(), Value, Branch))
		{
			// Read into a copy first: text that does not parse leaves the property as it was,
			// not half overwritten.
			const std::align_val_t Alignment = static_cast<std::align_val_t>(FMath::Max(Property->GetMinAlignment(), 16));
			void* Scratch = ::operator new(static_cast<size_t>(Property->GetSize()), Alignment);
			Property->InitializeValue(Scratch);
			// Starting from the current value lets text that names only some members of a
			// structure keep the others.
			Property->CopyCompleteValue(Scratch, Property->ContainerPtrToValuePtr<void>(this));
			if (Property->ImportText_Direct(*Value, Scratch, this, PPF_None) != nullptr)
			{
				Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(this), Scratch);
			}
			// The value may own memory, so it is destroyed before its raw storage is released.
			Property->DestroyValue(Scratch);
			::operator delete(Scratch, Alignment);
		}
	}
}
