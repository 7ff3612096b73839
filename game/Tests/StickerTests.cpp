/*
 * Spawns stickers in a test world and checks their component tree, the empty defaults of their
 * settings, their ticking and the reflection flags of their properties. The component properties
 * are not public, so they are looked up by name through reflection, while the settings are read
 * directly. The expected values sit in tables walked in step with the engine's own order, so
 * reordering the attachments or the property declarations makes a test fail.
 */
#include "Gameplay/QV_PlayerPawn.h"
#include "Gameplay/QV_Sticker.h"

#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/World.h"

#include "Tests/TestWorld.h"
#include "UObject/UnrealType.h"

#include "QuorvaneTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
	// GoogleTest builds a new fixture, and with it a new World, for each test, so starting play in
	// one does not carry into another.
	class FStickerTest : public ::testing::Test
	{
	protected:
		template<class T>
		static T* Component(AActor* Actor, const TCHAR* Property)
		{
			// CastField passes null through, so an unknown name, a property that is no object
			// reference, an empty reference and an object of another class all come back as null
			// for the caller to assert on.
			FObjectProperty* Reference = CastField<FObjectProperty>(Actor->GetClass()->FindPropertyByName(Property));
			return Reference ? Cast<T>(Reference->GetObjectPropertyValue_InContainer(Actor)) : nullptr;
		}

		FTestWorld World;
	};

	bool CanTick(const UActorComponent* Component)
	{
		return Component->PrimaryComponentTick.bCanEverTick && Component->IsComponentTickEnabled();
	}
}

TEST_F(FStickerTest, FreshStickerHasItsFiveComponentsSetUp)
{
	AQV_Sticker* Sticker = World->SpawnActor<AQV_Sticker>();
	ASSERT_NE(Sticker, nullptr);
	EXPECT_TRUE(Sticker->PrimaryActorTick.bCanEverTick);

	USceneComponent* Root = Component<USceneComponent>(Sticker, TEXT("RootComp"));
	ASSERT_NE(Root, nullptr);
	EXPECT_EQ(Root->GetFName(), FName(TEXT("Root")));
	EXPECT_EQ(Root->GetClass(), USceneComponent::StaticClass());
	EXPECT_EQ(Root->GetOuter(), Sticker);
	EXPECT_EQ(Sticker->GetRootComponent(), Root);
	EXPECT_EQ(Root->GetAttachParent(), nullptr);
	EXPECT_TRUE(Root->IsVisible());

	// Rows follow the attachment order under the root. Only StickerPlane collides, and only
	// ShadowPlane starts hidden.
	const struct
	{
		const TCHAR* Property;
		UClass* Class;
		ECollisionEnabled::Type Collision;
		bool bVisible;
	} Children[] = {
		{TEXT("StickerPlane"), UStaticMeshComponent::StaticClass(), ECollisionEnabled::QueryAndPhysics, true},
		{TEXT("SilhouettePlane"), UStaticMeshComponent::StaticClass(), ECollisionEnabled::NoCollision, true},
		{TEXT("ShadowPlane"), UStaticMeshComponent::StaticClass(), ECollisionEnabled::NoCollision, false},
		{TEXT("CollisionMarker"), UBoxComponent::StaticClass(), ECollisionEnabled::NoCollision, true},
	};
	// Asserted rather than expected, because the loop indexes the attached children with Index and
	// would run past a shorter list.
	ASSERT_EQ(Root->GetAttachChildren().Num(), static_cast<int32>(UE_ARRAY_COUNT(Children)));
	int32 Index = 0;
	for (const auto& Expected : Children)
	{
		SCOPED_TRACE(Utf8(Expected.Property));
		UPrimitiveComponent* Child = Component<UPrimitiveComponent>(Sticker, Expected.Property);
		ASSERT_NE(Child, nullptr);
		EXPECT_EQ(Child->GetFName(), FName(Expected.Property));
		EXPECT_EQ(Child->GetClass(), Expected.Class);
		EXPECT_EQ(Child->GetOuter(), Sticker);
		EXPECT_EQ(Root->GetAttachChildren()[Index++], Child);
		EXPECT_EQ(Child->GetAttachParent(), Root);
		EXPECT_TRUE(Child->GetAttachSocketName().IsNone());
		EXPECT_EQ(Child->GetCollisionEnabled(), Expected.Collision);
		EXPECT_FALSE(Child->CastShadow);
		EXPECT_EQ(Child->IsVisible(), Expected.bVisible);
		EXPECT_FALSE(CanTick(Child));
	}

	// The actor's components are exactly these five, each its own object per sticker.
	EXPECT_EQ(Sticker->GetComponents().Num(), 5);
	AQV_Sticker* Other = World->SpawnActor<AQV_Sticker>();
	ASSERT_NE(Other, nullptr);
	EXPECT_NE(Component<USceneComponent>(Other, TEXT("RootComp")), Root);
	EXPECT_EQ(Component<USceneComponent>(Other, TEXT("RootComp"))->GetOuter(), Other);
}

TEST_F(FStickerTest, SettingsStartEmpty)
{
	const AQV_Sticker* Sticker = World->SpawnActor<AQV_Sticker>();
	ASSERT_NE(Sticker, nullptr);
	EXPECT_EQ(Sticker->StickerTexture, nullptr);
	EXPECT_EQ(Sticker->SilhouetteTexture, nullptr);
	EXPECT_FALSE(Sticker->bFlipOnStart);
	EXPECT_TRUE(Sticker->FriendlyName.IsNone());
	EXPECT_FALSE(Sticker->bSpawnSilhouette);
	EXPECT_FALSE(Sticker->bInitSilhouette);
}

TEST_F(FStickerTest, StickerAndPawnCanTickUnlikeABareActor)
{
	// Play starts before the spawns, because an actor registers its tick function when it begins
	// play, which a spawned actor does at once in a world already playing.
	World->BeginPlay();
	const TArray<AActor*> Actors = {World->SpawnActor<AQV_Sticker>(), World->SpawnActor<AQV_PlayerPawn>()};
	for (AActor* Actor : Actors)
	{
		ASSERT_NE(Actor, nullptr);
		SCOPED_TRACE(Utf8(*Actor->GetClass()->GetName()));
		EXPECT_TRUE(Actor->PrimaryActorTick.bCanEverTick);
		EXPECT_TRUE(Actor->PrimaryActorTick.IsTickFunctionRegistered());
		EXPECT_TRUE(Actor->IsActorTickEnabled());
	}
	// A bare actor cannot tick by default, so this shows that registration follows from the
	// setting of the two classes above.
	EXPECT_FALSE(World->SpawnActor<AActor>()->PrimaryActorTick.IsTickFunctionRegistered());
}

TEST_F(FStickerTest, SettingsAreExposedOnSpawnAndComponentsAreClassDefaultsOnly)
{
	// Only these flags are compared; others that the engine sets on a property are masked out.
	// Within the mask the match is exact, so a setting that became read-only for scripts would
	// fail.
	const EPropertyFlags Checked = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_ExposeOnSpawn | CPF_DisableEditOnInstance
		| CPF_InstancedReference | CPF_NativeAccessSpecifierPublic | CPF_NativeAccessSpecifierProtected;
	const EPropertyFlags Setting = CPF_Edit | CPF_BlueprintVisible | CPF_ExposeOnSpawn | CPF_NativeAccessSpecifierPublic;
	const EPropertyFlags Part = CPF_Edit | CPF_BlueprintVisible | CPF_DisableEditOnInstance | CPF_InstancedReference | CPF_NativeAccessSpecifierProtected;
	const struct
	{
		const TCHAR* Name;
		EPropertyFlags Flags;
	} Properties[] = {
		{TEXT("StickerTexture"), Setting},
		{TEXT("SilhouetteTexture"), Setting},
		{TEXT("bFlipOnStart"), Setting},
		{TEXT("FriendlyName"), Setting},
		{TEXT("bSpawnSilhouette"), Setting},
		{TEXT("bInitSilhouette"), Setting},
		{TEXT("RootComp"), Part},
		{TEXT("StickerPlane"), Part},
		{TEXT("SilhouettePlane"), Part},
		{TEXT("ShadowPlane"), Part},
		{TEXT("CollisionMarker"), Part},
	};
	int32 Index = 0;
	for (TFieldIterator<FProperty> It(AQV_Sticker::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It, ++Index)
	{
		// Stops before reading past the table when the class gains a property. A lost one is
		// caught after the loop: with ten properties Index ends at 10 against 11 rows.
		ASSERT_LT(Index, static_cast<int32>(UE_ARRAY_COUNT(Properties)));
		SCOPED_TRACE(Utf8(Properties[Index].Name));
		EXPECT_EQ(Utf8(It->GetName()), Utf8(Properties[Index].Name));
		EXPECT_EQ(It->PropertyFlags & Checked, Properties[Index].Flags);
	}
	EXPECT_EQ(Index, static_cast<int32>(UE_ARRAY_COUNT(Properties)));
}
