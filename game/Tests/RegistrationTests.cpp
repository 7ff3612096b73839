/*
 * Compares what the module registers with the reflection system against tables written by hand:
 * classes, structures, enumerations, functions, the delegate signature and the module itself.
 * ClassCases serves two tests, one on names and one on bases, configuration and flags, while the
 * other tables stand inside the tests that use them. Lookups by path under /Script/Quorvane must
 * lead to the same objects as the static accessors and the Z_Construct functions. When a listed
 * base, flag or enumerator changes in the code, its row has to change as well.
 */
#include "Gameplay/QV_AchievementsDirector.h"
#include "Gameplay/QV_DataTableRows.h"
#include "Gameplay/QV_GameInstance.h"
#include "Gameplay/QV_GameMode.h"
#include "Gameplay/QV_PlayerController.h"
#include "Gameplay/QV_PlayerPawn.h"
#include "Gameplay/QV_Sticker.h"
#include "Gameplay/QV_StickerSheet.h"
#include "Gameplay/QV_StickerSheetDirector.h"
#include "Gameplay/QV_StickerSheetMarker.h"
#include "Gameplay/QV_VersionDirector.h"
#include "Gameplay/QV_WorldCursor.h"
#include "Library/QV_Library.h"
#include "Saves/QV_SaveGame.h"
#include "Settings/QV_DeveloperSettings.h"
#include "Settings/QV_GameUserSettings.h"
#include "UI/QV_ActionRouter.h"
#include "UI/QV_CommonActivatableWidget.h"
#include "UI/QV_CommonButtonBase.h"
#include "UI/QV_UserWidget.h"

#include "Engine/LocalPlayer.h"
#include "Engine/Texture2D.h"
#include "UObject/Package.h"
#include "HAL/PlatformMisc.h"
#include "Misc/App.h"
#include "Modules/ModuleManager.h"

#include "GameModuleChecks.h"
#include "QuorvaneTestHelpers.h"

#include <gtest/gtest.h>

// These functions are defined by the module's registration code, so the names must match exactly
// for the program to link. They stand outside the unnamed namespace because inside it they would
// declare other functions with internal linkage.
UPackage* Z_Construct_UPackage__Script_Quorvane();
UClass* Z_Construct_UClass_AQV_Sticker();
UClass* Z_Construct_UClass_UQV_SaveGame();
UScriptStruct* Z_Construct_UScriptStruct_FStickerSaveData();
UEnum* Z_Construct_UEnum_Quorvane_EToolMode();
UFunction* Z_Construct_UFunction_AQV_Sticker_GetCPUStickerTexture();
UFunction* Z_Construct_UDelegateFunction_Quorvane_OnBackSelectedSignature__DelegateSignature();

namespace
{
	const TCHAR* const PackageName = TEXT("/Script/Quorvane");

	// Joins package and object with a dot, the form of a full object path: QV_Sticker becomes
	// /Script/Quorvane.QV_Sticker.
	FString PathOf(const TCHAR* Name)
	{
		return FString(PackageName) + TEXT(".") + Name;
	}

	// The classes are held as StaticClass functions and not as UClass pointers, so building this
	// table during static initialization does not call them; the tests do so later.
	struct FClassCase
	{
		const TCHAR* Name;
		UClass* (*StaticClass)();
		UClass* (*SuperClass)();
		const TCHAR* ConfigName; // null: not a configuration class
		// Complete for the flags that the catalogue test checks: one that is left out here must be
		// absent from the class.
		EClassFlags Flags;
		// Null stands for UObject, which means that objects of the class may be created inside any
		// outer.
		UClass* (*WithinClass)();
	};

	const EClassFlags NoFlags = CLASS_None;

	// The rows hold what is found on the finished class, so a configuration name or flag inherited
	// from the base counts as much as one declared by the class itself.
	const FClassCase ClassCases[] = {
		{TEXT("QV_GameMode"), &AQV_GameMode::StaticClass, &AGameMode::StaticClass, TEXT("Game"), CLASS_Transient | CLASS_NotPlaceable, nullptr},
		{TEXT("QV_PlayerController"), &AQV_PlayerController::StaticClass, &APlayerController::StaticClass, TEXT("Game"), CLASS_NotPlaceable, nullptr},
		{TEXT("QV_PlayerPawn"), &AQV_PlayerPawn::StaticClass, &APawn::StaticClass, TEXT("Game"), NoFlags, nullptr},
		{TEXT("QV_Sticker"), &AQV_Sticker::StaticClass, &AActor::StaticClass, TEXT("Engine"), NoFlags, nullptr},
		{TEXT("QV_StickerSheet"), &AQV_StickerSheet::StaticClass, &AActor::StaticClass, TEXT("Engine"), NoFlags, nullptr},
		{TEXT("QV_StickerSheetDirector"), &AQV_StickerSheetDirector::StaticClass, &AActor::StaticClass, TEXT("Engine"), NoFlags, nullptr},
		{TEXT("QV_VersionDirector"), &AQV_VersionDirector::StaticClass, &AActor::StaticClass, TEXT("Engine"), NoFlags, nullptr},
		{TEXT("QV_WorldCursor"), &AQV_WorldCursor::StaticClass, &AActor::StaticClass, TEXT("Engine"), NoFlags, nullptr},
		{TEXT("QV_AchievementsDirector"), &AQV_AchievementsDirector::StaticClass, &AActor::StaticClass, TEXT("Engine"), NoFlags, nullptr},
		{TEXT("QV_StickerSheetMarker"), &UQV_StickerSheetMarker::StaticClass, &UStaticMeshComponent::StaticClass, TEXT("Engine"), CLASS_EditInlineNew | CLASS_DefaultToInstanced, nullptr},
		{TEXT("QV_UserWidget"), &UQV_UserWidget::StaticClass, &UUserWidget::StaticClass, nullptr, CLASS_EditInlineNew | CLASS_DefaultToInstanced, nullptr},
		{TEXT("QV_CommonActivatableWidget"), &UQV_CommonActivatableWidget::StaticClass, &UCommonActivatableWidget::StaticClass, nullptr, CLASS_EditInlineNew | CLASS_DefaultToInstanced, nullptr},
		{TEXT("QV_CommonButtonBase"), &UQV_CommonButtonBase::StaticClass, &UCommonButtonBase::StaticClass, nullptr, CLASS_EditInlineNew | CLASS_DefaultToInstanced, nullptr},
		{TEXT("QV_ActionRouter"), &UQV_ActionRouter::StaticClass, &UCommonUIActionRouterBase::StaticClass, nullptr, NoFlags, &ULocalPlayer::StaticClass},
		{TEXT("QV_DeveloperSettings"), &UQV_DeveloperSettings::StaticClass, &UDeveloperSettings::StaticClass, TEXT("Game"), CLASS_DefaultConfig, nullptr},
		// The game instance declares no configuration of its own; it inherits its base's.
		{TEXT("QV_GameInstance"), &UQV_GameInstance::StaticClass, &UGameInstance::StaticClass, TEXT("Game"), CLASS_Transient, nullptr},
		{TEXT("QV_GameUserSettings"), &UQV_GameUserSettings::StaticClass, &UGameUserSettings::StaticClass, TEXT("Game User Settings"), CLASS_ConfigDoNotCheckDefaults, nullptr},
		{TEXT("QV_ZelbinFunctionLibrary"), &UQV_ZelbinFunctionLibrary::StaticClass, &UBlueprintFunctionLibrary::StaticClass, nullptr, NoFlags, nullptr},
		{TEXT("QV_SaveGame"), &UQV_SaveGame::StaticClass, &USaveGame::StaticClass, nullptr, NoFlags, nullptr},
	};
}

TEST(Registration, EveryClassIsFoundUnderItsNameWithoutTheTypeLetter)
{
	for (const FClassCase& Case : ClassCases)
	{
		SCOPED_TRACE(Utf8(Case.Name));
		UClass* Class = Case.StaticClass();
		// A fatal failure leaves the whole test, so the rows after a null class are not looked at.
		ASSERT_NE(Class, nullptr);
		// With a null outer the name is taken as a full path, package included.
		EXPECT_EQ(FindObject<UClass>(nullptr, *PathOf(Case.Name)), Class);
		EXPECT_EQ(Utf8(Class->GetName()), Utf8(Case.Name));
		EXPECT_EQ(Class->GetOuter(), Z_Construct_UPackage__Script_Quorvane());
		// The C++ names, such as AQV_Sticker, must lead nowhere. Both letters are tried on each
		// class, so the table need not say which one applies.
		for (const TCHAR* Letter : {TEXT("A"), TEXT("U")})
		{
			// The search is for UObject and not UClass, so an object of another kind under that
			// name would be caught too.
			EXPECT_EQ(FindObject<UObject>(nullptr, *PathOf(*(FString(Letter) + Case.Name))), nullptr);
		}
	}
}

TEST(Registration, CatalogueOfBasesConfigurationAndFlags)
{
	// Flags outside this mask are not compared. CLASS_Abstract, CLASS_Deprecated and
	// CLASS_Interface appear in no row, so having them here demands that none of the classes
	// carries them.
	const EClassFlags Checked = CLASS_Abstract | CLASS_Deprecated | CLASS_Transient | CLASS_NotPlaceable | CLASS_EditInlineNew
		| CLASS_DefaultToInstanced | CLASS_DefaultConfig | CLASS_ConfigDoNotCheckDefaults | CLASS_Interface;
	for (const FClassCase& Case : ClassCases)
	{
		SCOPED_TRACE(Utf8(Case.Name));
		UClass* Class = Case.StaticClass();
		EXPECT_EQ(Class->GetSuperClass(), Case.SuperClass());
		// Both flags are required of every row, so they are checked here and stay out of the mask
		// and the table.
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_RequiredAPI));
		EXPECT_EQ(Class->GetClassFlags() & Checked, Case.Flags);
		// Only QV_ActionRouter names an outer class, ULocalPlayer.
		EXPECT_EQ(Class->ClassWithin, Case.WithinClass ? Case.WithinClass() : UObject::StaticClass());
		EXPECT_EQ(Class->Interfaces.Num(), 0);
		if (Case.ConfigName)
		{
			EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Config));
			// Compared as text, because two FNames that differ only in case are equal.
			EXPECT_EQ(Utf8(Class->ClassConfigName.ToString()), Utf8(Case.ConfigName));
		}
		else
		{
			// A null name in the table is a demand and not a gap: the class must not be a
			// configuration class, not even through its base.
			EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Config));
		}
		// Every class can be made: none is abstract, so its default object exists.
		EXPECT_NE(Class->GetDefaultObject(), nullptr);
	}
}

TEST(Registration, StructuresAndEnumerationsAreFoundUnderTheirReflectedNames)
{
	const struct
	{
		const TCHAR* Name;
		UScriptStruct* Struct;
		// True for structures derived directly from FTableRowBase; the others must have no base at
		// all.
		bool bIsTableRow;
	} Structs[] = {
		{TEXT("QV_LogoInformation"), FQV_LogoInformation::StaticStruct(), true},
		{TEXT("QV_Achievement_StickerGraphics"), FQV_Achievement_StickerGraphics::StaticStruct(), true},
		{TEXT("QV_Achievement_CornerSelect_Info"), FQV_Achievement_CornerSelect_Info::StaticStruct(), true},
		{TEXT("QV_Achievement_Sticker_Settings"), FQV_Achievement_Sticker_Settings::StaticStruct(), true},
		{TEXT("QV_Achievement_RewardScreen_Information"), FQV_Achievement_RewardScreen_Information::StaticStruct(), true},
		{TEXT("QV_Achievement_Information"), FQV_Achievement_Information::StaticStruct(), true},
		{TEXT("AchievementsInfo"), FAchievementsInfo::StaticStruct(), true},
		{TEXT("AchievementsData"), FAchievementsData::StaticStruct(), true},
		{TEXT("StickerSaveData"), FStickerSaveData::StaticStruct(), false},
		{TEXT("StickerUndoData"), FStickerUndoData::StaticStruct(), false},
		{TEXT("SaveDateTime"), FSaveDateTime::StaticStruct(), false},
	};
	for (const auto& Case : Structs)
	{
		SCOPED_TRACE(Utf8(Case.Name));
		ASSERT_NE(Case.Struct, nullptr);
		EXPECT_EQ(FindObject<UScriptStruct>(nullptr, *PathOf(Case.Name)), Case.Struct);
		// The C++ name with its leading F must not be registered, just as with the class letters.
		EXPECT_EQ(FindObject<UObject>(nullptr, *PathOf(*(FString(TEXT("F")) + Case.Name))), nullptr);
		EXPECT_EQ(Case.Struct->GetSuperStruct(), Case.bIsTableRow ? FTableRowBase::StaticStruct() : nullptr);
	}
	// The row base belongs to the engine's package, unlike the structures listed above.
	EXPECT_EQ(Utf8(FTableRowBase::StaticStruct()->GetPathName()), "/Script/Engine.TableRowBase");

	const struct
	{
		const TCHAR* Name;
		UEnum* Enum;
		// Decides whether the registered enumerator names carry the enumeration's name in front.
		UEnum::ECppForm Form;
		// Listed in the order of their values, since the position in this list is also the
		// expected value.
		TArray<FString> Enumerators;
	} Enums[] = {
		{TEXT("EToolMode"), StaticEnum<EToolMode>(), UEnum::ECppForm::Regular, {TEXT("Decorate"), TEXT("Screenshot"), TEXT("Music"), TEXT("Background"), TEXT("Help"), TEXT("HiddenStickers")}},
		{TEXT("EOptions_UI"), StaticEnum<EOptions_UI>(), UEnum::ECppForm::EnumClass, {TEXT("Video"), TEXT("Audio"), TEXT("Game"), TEXT("UI"), TEXT("Language")}},
		{TEXT("EWidgetDirection"), StaticEnum<EWidgetDirection>(), UEnum::ECppForm::Regular, {TEXT("Up"), TEXT("Down"), TEXT("Left"), TEXT("Right")}},
		{TEXT("EQV_QualitySetting"), StaticEnum<EQV_QualitySetting>(), UEnum::ECppForm::EnumClass, {TEXT("Low"), TEXT("Medium"), TEXT("High")}},
	};
	for (const auto& Case : Enums)
	{
		SCOPED_TRACE(Utf8(Case.Name));
		ASSERT_NE(Case.Enum, nullptr);
		EXPECT_EQ(FindObject<UEnum>(nullptr, *PathOf(Case.Name)), Case.Enum);
		EXPECT_EQ(Case.Enum->GetCppForm(), Case.Form);
		EXPECT_FALSE(Case.Enum->HasAnyEnumFlags(EEnumFlags::Flags));
		// The engine adds its own maximum entry after the declared ones.
		ASSERT_EQ(Case.Enum->NumEnums(), Case.Enumerators.Num() + 1);
		// Runs over the declared names only; the extra entry at the end is covered by the maximum
		// below.
		for (int32 Index = 0; Index < Case.Enumerators.Num(); ++Index)
		{
			const FString& Short = Case.Enumerators[Index];
			// For an enum class the registered name is scoped, as in EOptions_UI::Video, while the
			// regular EToolMode registers plain Decorate.
			const FString Registered = Case.Form == UEnum::ECppForm::EnumClass ? FString(Case.Name) + TEXT("::") + Short : Short;
			EXPECT_EQ(Utf8(Case.Enum->GetNameByIndex(Index).ToString()), Utf8(Registered));
			// Values have to count up from 0 without gaps, so inserting an enumerator in the
			// middle shifts the later ones and fails here.
			EXPECT_EQ(Case.Enum->GetValueByIndex(Index), Index);
		}
		// The added entry takes the next free value: EWidgetDirection declares 0 to 3, so its
		// maximum is 4.
		EXPECT_EQ(Case.Enum->GetMaxEnumValue(), Case.Enumerators.Num());
	}
}

TEST(Registration, BackSelectedSignatureIsThePackagesOneSingleton)
{
	UPackage* Package = Z_Construct_UPackage__Script_Quorvane();
	// A delegate signature is registered as a function, with __DelegateSignature appended to its
	// name.
	UFunction* Signature = FindObject<UFunction>(Package, TEXT("OnBackSelectedSignature__DelegateSignature"));
	ASSERT_NE(Signature, nullptr);
	EXPECT_EQ(Signature, Z_Construct_UDelegateFunction_Quorvane_OnBackSelectedSignature__DelegateSignature());
	// The package itself is the outer, so the signature belongs to no class.
	EXPECT_EQ(Signature->GetOuter(), Package);
	// The whole flag word is compared, so an additional flag fails as well as a missing one.
	EXPECT_EQ(Signature->FunctionFlags, FUNC_MulticastDelegate | FUNC_Public | FUNC_Delegate);
	EXPECT_EQ(Signature->NumParms, 0);
	// Without parameters there is no parameter block either, hence a size of zero.
	EXPECT_EQ(Signature->ParmsSize, 0);
}

TEST(Registration, RegistrarsAndBuildersAnswerTheSameObjectEveryTime)
{
	// Calling the same function twice is the point: the second call has to return the object from
	// the first and not build another.
	EXPECT_EQ(Z_Construct_UPackage__Script_Quorvane(), Z_Construct_UPackage__Script_Quorvane());
	EXPECT_EQ(Utf8(Z_Construct_UPackage__Script_Quorvane()->GetName()), Utf8(PackageName));

	EXPECT_EQ(AQV_Sticker::StaticClass(), AQV_Sticker::StaticClass());
	// The builder and the class's own accessor are two ways to one object; if they differed, code
	// using one would not recognise classes obtained from the other.
	EXPECT_EQ(Z_Construct_UClass_AQV_Sticker(), AQV_Sticker::StaticClass());
	EXPECT_EQ(Z_Construct_UClass_AQV_Sticker(), Z_Construct_UClass_AQV_Sticker());
	EXPECT_EQ(Z_Construct_UClass_UQV_SaveGame(), UQV_SaveGame::StaticClass());

	EXPECT_EQ(FStickerSaveData::StaticStruct(), Z_Construct_UScriptStruct_FStickerSaveData());
	EXPECT_EQ(Z_Construct_UScriptStruct_FStickerSaveData(), Z_Construct_UScriptStruct_FStickerSaveData());

	EXPECT_EQ(StaticEnum<EToolMode>(), Z_Construct_UEnum_Quorvane_EToolMode());
	EXPECT_EQ(Z_Construct_UEnum_Quorvane_EToolMode(), Z_Construct_UEnum_Quorvane_EToolMode());

	UFunction* Event = Z_Construct_UFunction_AQV_Sticker_GetCPUStickerTexture();
	EXPECT_EQ(Event, Z_Construct_UFunction_AQV_Sticker_GetCPUStickerTexture());
	// A third way to the same function: the lookup by name on its class must find the object that
	// the builder returned.
	EXPECT_EQ(AQV_Sticker::StaticClass()->FindFunctionByName(TEXT("GetCPUStickerTexture")), Event);
}

TEST(Registration, ReflectedFunctionsOfThisModule)
{
	// The first three rows are events that content may override. The other four are final, so
	// content can call them but not replace them. GetCPUStickerTexture is the one row without
	// FUNC_BlueprintCallable.
	struct FFunctionCase
	{
		UClass* Class;
		const TCHAR* Name;
		EFunctionFlags Flags;
	} Cases[] = {
		{AQV_Sticker::StaticClass(), TEXT("GetCPUStickerTexture"), FUNC_Native | FUNC_Event | FUNC_Public | FUNC_BlueprintEvent},
		{UQV_StickerSheetMarker::StaticClass(), TEXT("SetUpComponent"), FUNC_Native | FUNC_Event | FUNC_Protected | FUNC_BlueprintCallable | FUNC_BlueprintEvent},
		{UQV_CommonActivatableWidget::StaticClass(), TEXT("ProcessBackSelected"), FUNC_Native | FUNC_Event | FUNC_Protected | FUNC_BlueprintCallable | FUNC_BlueprintEvent},
		{UQV_CommonActivatableWidget::StaticClass(), TEXT("BindOnBackSelected"), FUNC_Final | FUNC_Native | FUNC_Protected | FUNC_BlueprintCallable},
		{UQV_CommonActivatableWidget::StaticClass(), TEXT("SetActiveWidget"), FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable},
		{UQV_CommonActivatableWidget::StaticClass(), TEXT("UnbindOnBackSelected"), FUNC_Final | FUNC_Native | FUNC_Protected | FUNC_BlueprintCallable},
		{UQV_CommonActivatableWidget::StaticClass(), TEXT("UpdateActionRouting"), FUNC_Final | FUNC_Native | FUNC_Protected | FUNC_BlueprintCallable},
	};
	for (const FFunctionCase& Case : Cases)
	{
		SCOPED_TRACE(Utf8(Case.Name));
		UFunction* Function = Case.Class->FindFunctionByName(Case.Name);
		ASSERT_NE(Function, nullptr);
		// The lookup by name also searches base classes, so the outer shows that the function is
		// declared on the listed class itself.
		EXPECT_EQ(Function->GetOuter(), Case.Class);
		// Compared without a mask, unlike the class flags, so each row has to list every flag of
		// its function.
		EXPECT_EQ(Function->FunctionFlags, Case.Flags);
	}
	UFunction* GetTexture = AQV_Sticker::StaticClass()->FindFunctionByName(TEXT("GetCPUStickerTexture"));
	FProperty* Return = GetTexture->GetReturnProperty();
	ASSERT_NE(Return, nullptr);
	// Reflection keeps the result as one more property of the function, under this fixed name.
	EXPECT_EQ(Return->GetFName(), FName(TEXT("ReturnValue")));
	// The property stores which class it may point to, so another return type in C++ would show up
	// here.
	EXPECT_EQ(CastField<FObjectProperty>(Return)->PropertyClass, UTexture2D::StaticClass());
}

TEST(Registration, ModuleLoadsUnderBothNamesAsAGameModule)
{
	// The project and the build target share one name, while the package holding the classes has
	// the other; both are loaded as modules below.
	EXPECT_EQ(Utf8(FApp::GetProjectName()), "Brevamir");
	EXPECT_EQ(Utf8(FPlatformMisc::GetUBTTargetName()), "Brevamir");

	FModuleManager& Manager = FModuleManager::Get();
	for (const TCHAR* Name : {TEXT("Quorvane"), TEXT("Brevamir")})
	{
		SCOPED_TRACE(Utf8(Name));
		// A fatal failure inside the helper ends only the helper. The macro passes it on and ends
		// this test too, before the modules are compared.
		ASSERT_NO_FATAL_FAILURE(ExpectLoadsAsGameModule(Manager, FName(Name)));
	}
	// The two names must stand for two module objects and not for one that is registered twice.
	EXPECT_NE(Manager.GetModule(FName(TEXT("Quorvane"))), Manager.GetModule(FName(TEXT("Brevamir"))));
}
