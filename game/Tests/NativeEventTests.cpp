/*
 * Checks that native events of the sticker, the activatable widget and the sheet marker can be
 * overridden by content classes and otherwise run their C++ defaults. The tests assemble such
 * classes at run time with FContentClassBuilder, adding variables and short script bodies, and
 * call Build before making an object of the class. The events are then called from C++, from
 * script inside the class, or by name through ProcessEvent. Variables written by the script bodies
 * show which of them ran.
 */
#include "Gameplay/QV_Sticker.h"
#include "Gameplay/QV_StickerSheetMarker.h"
#include "UI/QV_CommonActivatableWidget.h"

#include "Engine/Texture2D.h"
#include "Engine/World.h"
#include "Tests/TestWorld.h"
#include "UObject/ContentClass.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include "QuorvaneTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
	UTexture2D* MakeTexture(const TCHAR* Name)
	{
		UTexture2D* Texture = NewObject<UTexture2D>(GetTransientPackage(), FName(Name));
		// Rooted so that garbage collection cannot take the texture while a test uses it; the
		// caller has to call RemoveFromRoot when done.
		Texture->AddToRoot();
		return Texture;
	}

	bool ReadBool(UObject* Object, const TCHAR* Variable)
	{
		// A missing variable or one of another type also reads as false, so only a true result
		// proves that the variable exists.
		FBoolProperty* Property = CastField<FBoolProperty>(Object->GetClass()->FindPropertyByName(Variable));
		return Property && Property->GetPropertyValue_InContainer(Object);
	}

	class FNativeEventTest : public ::testing::Test
	{
	protected:
		FTestWorld World;
	};
}

TEST_F(FNativeEventTest, StickerTextureComesFromTheContentOverrideWhenThereIsOne)
{
	UTexture2D* Texture = MakeTexture(TEXT("T_PickableSticker"));

	FContentClassBuilder Pickable(TEXT("BP_PickableSticker"), AQV_Sticker::StaticClass());
	Pickable.AddFunction(TEXT("GetCPUStickerTexture")).Code().Return().Object(Texture);
	Pickable.Build();

	FContentClassBuilder Empty(TEXT("BP_EmptySticker"), AQV_Sticker::StaticClass());
	// The body returns without a value, and the caller is expected to see null.
	Empty.AddFunction(TEXT("GetCPUStickerTexture")).Code().Return().Nothing();
	Empty.Build();

	// The content's override may hand back what its parent, the native default, answers.
	FContentClassBuilder Parent(TEXT("BP_ParentSticker"), AQV_Sticker::StaticClass());
	// CallFinal names the function of one given class. A virtual call would look the name up on
	// the object, find this override again and never end.
	Parent.AddFunction(TEXT("GetCPUStickerTexture")).Code().Return().CallFinal(AQV_Sticker::StaticClass(), TEXT("GetCPUStickerTexture")).EndCall();
	Parent.Build();

	const struct
	{
		UClass* Class;
		UTexture2D* Expected;
	} Cases[] = {
		{AQV_Sticker::StaticClass(), nullptr},
		{Pickable.GetClass(), Texture},
		{Empty.GetClass(), nullptr},
		{Parent.GetClass(), nullptr},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Utf8(Case.Class->GetName()));
		AQV_Sticker* Sticker = World->SpawnActor<AQV_Sticker>(Case.Class);
		ASSERT_NE(Sticker, nullptr);
		// The call is made through the native type, so the object's class alone decides which body
		// answers.
		EXPECT_EQ(Sticker->GetCPUStickerTexture(), Case.Expected);
	}
	Texture->RemoveFromRoot();
}

TEST_F(FNativeEventTest, ContentCallsTheEventsAndItsResultMayGoUnbound)
{
	UTexture2D* Texture = MakeTexture(TEXT("T_CalledSticker"));

	FContentClassBuilder Builder(TEXT("BP_CalledSticker"), AQV_Sticker::StaticClass());
	Builder.AddVariable(TEXT("bOverrideRan"), FContentPropertyType::Bool());
	Builder.AddVariable(TEXT("Seen"), FContentPropertyType::Object(UTexture2D::StaticClass()));
	FContentFunctionBuilder& Override = Builder.AddFunction(TEXT("GetCPUStickerTexture"));
	// The flag is set before the return, so it proves that the body ran even when the texture is
	// dropped.
	Override.Code().Let().Instance(TEXT("bOverrideRan")).Bool(true).Return().Object(Texture);
	// A statement whose result nobody takes: the body still runs and the value is dropped.
	FContentFunctionBuilder& Ignore = Builder.AddFunction(TEXT("IgnoreTexture"));
	Ignore.Code().CallVirtual(TEXT("GetCPUStickerTexture")).EndCall().Return().Nothing();
	FContentFunctionBuilder& Keep = Builder.AddFunction(TEXT("KeepTexture"));
	// The virtual call finds the override by name, and its result is stored in Seen, where
	// reflection can read it afterwards.
	Keep.Code().Let().Instance(TEXT("Seen")).CallVirtual(TEXT("GetCPUStickerTexture")).EndCall().Return().Nothing();
	UClass* Class = Builder.Build();

	AQV_Sticker* Sticker = World->SpawnActor<AQV_Sticker>(Class);
	ASSERT_NE(Sticker, nullptr);
	// Null parameters are enough, since IgnoreTexture takes none and returns nothing.
	Sticker->ProcessEvent(Sticker->FindFunctionChecked(TEXT("IgnoreTexture")), nullptr);
	EXPECT_TRUE(ReadBool(Sticker, TEXT("bOverrideRan")));

	Sticker->ProcessEvent(Sticker->FindFunctionChecked(TEXT("KeepTexture")), nullptr);
	FObjectProperty* Seen = CastField<FObjectProperty>(Class->FindPropertyByName(TEXT("Seen")));
	ASSERT_NE(Seen, nullptr);
	EXPECT_EQ(Seen->GetObjectPropertyValue_InContainer(Sticker), Texture);
	Texture->RemoveFromRoot();
}

TEST_F(FNativeEventTest, BackSelectedRunsTheContentBodyByName)
{
	FContentClassBuilder Builder(TEXT("WBP_BackScreen"), UQV_CommonActivatableWidget::StaticClass());
	Builder.AddVariable(TEXT("bBackHandled"), FContentPropertyType::Bool());
	Builder.AddFunction(TEXT("ProcessBackSelected")).Code().Let().Instance(TEXT("bBackHandled")).Bool(true).Return().Nothing();
	UClass* Class = Builder.Build();

	// The back action reaches the event through reflection by its name, as a broadcast does.
	const FName EventName(TEXT("ProcessBackSelected"));
	UQV_CommonActivatableWidget* Overridden = NewObject<UQV_CommonActivatableWidget>(GetTransientPackage(), Class);
	UFunction* Found = Overridden->FindFunctionChecked(EventName);
	// The owner tells the two apart: a lookup by name starts at the object's class and reaches the
	// native function only if no override is declared there.
	EXPECT_EQ(Found->GetOwnerClass(), Class);
	Overridden->ProcessEvent(Found, nullptr);
	EXPECT_TRUE(ReadBool(Overridden, TEXT("bBackHandled")));

	// Without an override the script entry runs the native default, which does nothing.
	UQV_CommonActivatableWidget* Plain = NewObject<UQV_CommonActivatableWidget>();
	UFunction* Native = Plain->FindFunctionChecked(EventName);
	EXPECT_EQ(Native->GetOwnerClass(), UQV_CommonActivatableWidget::StaticClass());
	// There is no result to compare; the step passes when the call comes back.
	Plain->ProcessEvent(Native, nullptr);
}

TEST_F(FNativeEventTest, MarkerSetUpIsTheContentsHook)
{
	FContentClassBuilder Builder(TEXT("BP_SheetMarker"), UQV_StickerSheetMarker::StaticClass());
	Builder.AddVariable(TEXT("bSetUp"), FContentPropertyType::Bool());
	Builder.AddFunction(TEXT("SetUpComponent")).Code().Let().Instance(TEXT("bSetUp")).Bool(true).Return().Nothing();
	// The content may also call the native default from its own code.
	Builder.AddFunction(TEXT("CallParentSetUp")).Code().CallFinal(UQV_StickerSheetMarker::StaticClass(), TEXT("SetUpComponent")).EndCall().Return().Nothing();
	UClass* Class = Builder.Build();

	AActor* Sheet = World->SpawnActor<AActor>();
	ASSERT_NE(Sheet, nullptr);
	UQV_StickerSheetMarker* Marker = NewObject<UQV_StickerSheetMarker>(Sheet, Class);
	// This has to run before SetUpComponent itself. Once the override has set bSetUp, a false flag
	// could no longer show that CallFinal went past it to the native body.
	Marker->ProcessEvent(Marker->FindFunctionChecked(TEXT("CallParentSetUp")), nullptr);
	EXPECT_FALSE(ReadBool(Marker, TEXT("bSetUp")));
	Marker->ProcessEvent(Marker->FindFunctionChecked(TEXT("SetUpComponent")), nullptr);
	EXPECT_TRUE(ReadBool(Marker, TEXT("bSetUp")));

	UQV_StickerSheetMarker* Plain = NewObject<UQV_StickerSheetMarker>(Sheet);
	Plain->ProcessEvent(Plain->FindFunctionChecked(TEXT("SetUpComponent")), nullptr);
	// The owner is the actor given as outer, and the native default leaves it unchanged.
	EXPECT_EQ(Plain->GetOwner(), Sheet);
}
