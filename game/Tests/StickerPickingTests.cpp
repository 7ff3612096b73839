/*
 * Tests picking a sticker with the mouse, from screen position to the alpha of a single texture
 * pixel. The controller's trace turns a position into a hit, and the pawn's functions then decide
 * from that hit whether the pixel counts. The fixture places a textured quad in front of a fixed
 * camera, so that a chosen UV maps to a known screen point and pixel index. Both steps run through
 * reflection with hand-laid parameter records. Some tests skip the trace and build the hit
 * themselves to reach exact or out-of-range UVs.
 */
#include "Gameplay/QV_PlayerController.h"
#include "Gameplay/QV_PlayerPawn.h"
#include "Gameplay/QV_Sticker.h"

#include "Camera/PlayerCameraManager.h"
#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "Engine/StaticMesh.h"
#include "Engine/Texture2D.h"
#include "Engine/World.h"
#include "Tests/TestWorld.h"
#include "Kismet/GameplayStatics.h"
#include "PhysicsEngine/PhysicsSettings.h"
#include "UObject/ContentClass.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include "QuorvaneTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
	constexpr double ViewportWidth = 800.0;
	constexpr double ViewportHeight = 600.0;
	constexpr double PlaneDistance = 500.0;
	constexpr double PlaneHalfSize = 50.0;

	// The reflected functions' parameter records, laid out as the generated ones are.
	struct FMouseHitParms
	{
		// ProcessEvent reads and writes these fields by offset, so their order and types must
		// match the reflected function. MouseHit compares the total size before calling.
		FVector2D MousePosition;
		TArray<TEnumAsByte<EObjectTypeQuery>> ObjectTypes;
		bool bTraceComplex = false;
		FHitResult HitResult;
		bool ReturnValue = false;
	};

	struct FPixelTestParms
	{
		FHitResult HitResult;
		bool ReturnValue = false;
	};

	// Defaults are not all zero: Time must be 1 and MyItem INDEX_NONE. Comparisons are exact, so
	// any field left over from an earlier hit makes this false.
	bool IsDefaultHit(const FHitResult& Hit)
	{
		const FVector Zero(0.0);
		return Hit.FaceIndex == 0 && Hit.Time == 1.0f && Hit.Distance == 0.0f && Hit.Location == Zero && Hit.ImpactPoint == Zero && Hit.Normal == Zero && Hit.ImpactNormal == Zero && Hit.TraceStart == Zero
			&& Hit.TraceEnd == Zero && Hit.PenetrationDepth == 0.0f && Hit.MyItem == INDEX_NONE && Hit.Item == 0 && Hit.ElementIndex == 0 && !Hit.bBlockingHit && !Hit.bStartPenetrating
			&& !Hit.HitObjectHandle.FetchActor() && !Hit.GetComponent() && Hit.BoneName.IsNone() && Hit.MyBoneName.IsNone();
	}

	// A 4 x 4 RGBA image whose pixels are opaque except the alpha values given by linear index.
	FSharedImageConstRef MakeImage(std::initializer_list<std::pair<int32, uint8>> Alphas, int32 Size = 4)
	{
		TArray<uint8> Bytes;
		for (int32 Pixel = 0; Pixel < Size * Size; ++Pixel)
		{
			Bytes.Add(10);
			Bytes.Add(20);
			Bytes.Add(30);
			Bytes.Add(255);
		}
		// Alpha is the last of four bytes, so pixel 10 is changed at byte 43. The index is not
		// checked here and must lie below Size * Size.
		for (const auto& [Index, Alpha] : Alphas)
		{
			Bytes[Index * 4 + 3] = Alpha;
		}
		return FSharedImageConstRef(new FSharedImage(Size, Size, MoveTemp(Bytes)));
	}

	class FStickerPickingTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// A process-wide setting that the UV lookup depends on; TearDown switches it off
			// again.
			UPhysicsSettings::Get()->bSupportUVFromHitResults = true;

			Texture = NewObject<UTexture2D>(GetTransientPackage(), TEXT("T_PickTest"));
			Texture->Availability = ETextureAvailability::CPU;
			// Index 10 is the centre pixel; 5, 6 and 9 lie up and left of it.
			Texture->SetCPUCopy(MakeImage({{5, 0}, {6, 1}, {9, 2}}));
			// The fixture's raw pointer does not keep the texture alive during garbage collection,
			// so it is rooted here and released in TearDown. The quad is treated the same way.
			Texture->AddToRoot();

			// The class is static and built by the first test only, so later tests reuse it and do
			// not register the same name again.
			if (!PickableClass)
			{
				FContentClassBuilder Builder(TEXT("BP_PickTestSticker"), AQV_Sticker::StaticClass());
				Builder.AddVariable(TEXT("PickTexture"), FContentPropertyType::Object(UTexture2D::StaticClass()));
				// The function body is a single return of the instance's PickTexture, so each
				// sticker answers with whatever texture SpawnSticker gave it.
				Builder.AddFunction(TEXT("GetCPUStickerTexture")).Code().Return().Instance(TEXT("PickTexture"));
				PickableClass = Builder.Build();
			}

			// A quad facing the camera: U runs to the right, V downwards.
			Quad = NewObject<UStaticMesh>(GetTransientPackage(), TEXT("SM_PickQuad"));
			const float H = static_cast<float>(PlaneHalfSize);
			// Corners run from top left clockwise, as the camera sees them. The first triangle
			// covers the half where U is at least V and the second the other half, which HitAt
			// relies on when it picks a face.
			ASSERT_TRUE(Quad->SetGeometry({FVector3f(0, -H, H), FVector3f(0, H, H), FVector3f(0, H, -H), FVector3f(0, -H, -H)}, {0, 1, 2, 0, 2, 3},
				{{FVector2f(0, 0), FVector2f(1, 0), FVector2f(1, 1), FVector2f(0, 1)}}));
			Quad->AddToRoot();

			Controller = World->SpawnActor<AQV_PlayerController>();
			APlayerCameraManager* Camera = World->SpawnActor<APlayerCameraManager>();
			// The camera sits at the origin looking along X. With a 90 degree field of view the
			// half width of the view equals the distance, which keeps the projection in ScreenAt
			// simple.
			Camera->SetViewPoint(FVector(0.0), FRotator(0.0), 90.0f);
			Controller->PlayerCameraManager = Camera;
			ULocalPlayer* LocalPlayer = NewObject<ULocalPlayer>(GetTransientPackage());
			LocalPlayer->ViewportClient = NewObject<UGameViewportClient>(LocalPlayer);
			LocalPlayer->ViewportClient->SetViewportSize(FVector2D(ViewportWidth, ViewportHeight));
			// The controller reaches the viewport through this chain of player and viewport
			// client; a later test breaks its links one at a time.
			Controller->Player = LocalPlayer;

			Pawn = World->SpawnActor<AQV_PlayerPawn>();
		}

		void TearDown() override
		{
			UPhysicsSettings::Get()->bSupportUVFromHitResults = false;
			Texture->RemoveFromRoot();
			Quad->RemoveFromRoot();
		}

		AQV_Sticker* SpawnSticker(UClass* Class, double Distance = PlaneDistance)
		{
			AQV_Sticker* Sticker = World->SpawnActor<AQV_Sticker>(Class);
			Sticker->GetRootComponent()->SetRelativeLocation(FVector(Distance, 0.0, 0.0));
			StickerPlane(Sticker)->SetStaticMesh(Quad);
			// Classes without the variable give a null property and simply get no texture, so
			// plain and native stickers can be spawned by the same helper.
			if (FObjectProperty* Property = CastField<FObjectProperty>(Class->FindPropertyByName(TEXT("PickTexture"))))
			{
				Property->SetObjectPropertyValue_InContainer(Sticker, Texture);
			}
			return Sticker;
		}

		static UStaticMeshComponent* StickerPlane(AQV_Sticker* Sticker)
		{
			return Cast<UStaticMeshComponent>(PlaneProperty()->GetObjectPropertyValue_InContainer(Sticker));
		}

		static FObjectProperty* PlaneProperty()
		{
			return CastField<FObjectProperty>(AQV_Sticker::StaticClass()->FindPropertyByName(TEXT("StickerPlane")));
		}

		// Where a point of the sticker's quad at (U, V) appears on the screen.
		static FVector2D ScreenAt(double U, double V, double Distance = PlaneDistance)
		{
			// Inverts the quad's UV layout and then projects. For (0.55, 0.55) at distance 500, Y
			// is 5 and Z is -5, giving 0.01 across and, after the 800 / 600 aspect factor, about
			// -0.0133 up. The result is screen point (404, 304).
			const double Y = (U - 0.5) * 2.0 * PlaneHalfSize;
			const double Z = (0.5 - V) * 2.0 * PlaneHalfSize;
			const double NormalizedX = Y / Distance;
			const double NormalizedY = Z / Distance * ViewportWidth / ViewportHeight;
			return FVector2D((NormalizedX + 1.0) * 0.5 * ViewportWidth, (1.0 - NormalizedY) * 0.5 * ViewportHeight);
		}

		bool MouseHit(FVector2D Position, FHitResult& OutHit, std::initializer_list<EObjectTypeQuery> Types = {ObjectTypeQuery1})
		{
			FMouseHitParms Parms;
			Parms.MousePosition = Position;
			for (EObjectTypeQuery Type : Types)
			{
				Parms.ObjectTypes.Add(Type);
			}
			// The caller's hit goes in as well as out, so a test can pass stale contents and see
			// whether the function resets them.
			Parms.HitResult = OutHit;
			UFunction* Function = Controller->FindFunctionChecked(TEXT("GetHitResultOnMousePositionForObjects"));
			EXPECT_EQ(Function->ParmsSize, sizeof(FMouseHitParms));
			Controller->ProcessEvent(Function, &Parms);
			OutHit = Parms.HitResult;
			return Parms.ReturnValue;
		}

		bool PixelTest(const TCHAR* FunctionName, const FHitResult& Hit)
		{
			FPixelTestParms Parms;
			Parms.HitResult = Hit;
			UFunction* Function = Pawn->FindFunctionChecked(FunctionName);
			// A size mismatch means the record no longer fits the function, in which case the
			// return value would be read from the wrong place.
			EXPECT_EQ(Function->ParmsSize, sizeof(FPixelTestParms));
			Pawn->ProcessEvent(Function, &Parms);
			return Parms.ReturnValue;
		}

		bool ClickCounts(FVector2D Position)
		{
			FHitResult Hit;
			// The pixel test runs only after a successful trace, so false can mean either that
			// nothing was hit or that the hit was refused.
			return MouseHit(Position, Hit) && PixelTest(TEXT("HitOnNonTranslucentArea"), Hit);
		}

		static inline UClass* PickableClass = nullptr;
		FTestWorld World;
		UTexture2D* Texture = nullptr;
		UStaticMesh* Quad = nullptr;
		AQV_PlayerController* Controller = nullptr;
		AQV_PlayerPawn* Pawn = nullptr;
	};
}

TEST_F(FStickerPickingTest, MouseTraceHitsTheNearestStickerPlane)
{
	// The farther sticker is spawned first and lies on the same line of sight, so the answer
	// depends on distance and not on taking the first actor.
	AQV_Sticker* Far = SpawnSticker(PickableClass, 800.0);
	AQV_Sticker* Near = SpawnSticker(PickableClass);

	FHitResult Hit;
	ASSERT_TRUE(MouseHit(FVector2D(ViewportWidth / 2, ViewportHeight / 2), Hit));
	EXPECT_TRUE(Hit.bBlockingHit);
	EXPECT_EQ(Hit.GetActor(), Near);
	EXPECT_EQ(Hit.GetComponent(), StickerPlane(Near));
	EXPECT_NEAR(Hit.Location.X, PlaneDistance, 1e-6);
	EXPECT_NEAR(Hit.Distance, PlaneDistance, 1e-3);
	// The normal points back along X, towards the camera.
	EXPECT_NEAR(Hit.Normal.X, -1.0, 1e-9);
	EXPECT_GE(Hit.FaceIndex, 0);
	EXPECT_NE(Far, nullptr);

	// An object type that no sticker plane has finds nothing.
	EXPECT_FALSE(MouseHit(FVector2D(ViewportWidth / 2, ViewportHeight / 2), Hit, {ObjectTypeQuery3}));
	EXPECT_TRUE(IsDefaultHit(Hit));
}

TEST_F(FStickerPickingTest, ClickCountsOnlyOnOpaquePixelsOfAPickableSticker)
{
	SpawnSticker(PickableClass);
	// With four pixels a side, (0.55, 0.30) falls in column 2 and row 1, so its index is 1 * 4 + 2
	// = 6. Alpha 1 is refused and alpha 2 accepted, which pins the threshold between them.
	const struct
	{
		const char* What;
		double U;
		double V;
		bool bCounts;
	} Cases[] = {
		{"centre pixel, index 10, alpha 255", 0.55, 0.55, true},
		{"index 5, alpha 0", 0.30, 0.30, false},
		{"index 6, alpha 1", 0.55, 0.30, false},
		{"index 9, alpha 2", 0.30, 0.55, true},
		{"index 0, alpha 255", 0.1, 0.1, true},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		EXPECT_EQ(ClickCounts(ScreenAt(Case.U, Case.V)), Case.bCounts);
	}
	// Beside the quad there is nothing to hit.
	EXPECT_FALSE(ClickCounts(ScreenAt(1.5, 0.5)));
}

TEST_F(FStickerPickingTest, StickersThatCannotBePickedAnswerFalseOnOpaquePixels)
{
	FContentClassBuilder Builder(TEXT("BP_PickTestPlain"), AQV_Sticker::StaticClass());
	UClass* WithoutOverride = Builder.Build();
	const FVector2D Centre = ScreenAt(0.55, 0.55);

	AQV_Sticker* Sticker = SpawnSticker(PickableClass);
	// Establishes that the click counts before anything is changed. Each step below then breaks
	// one condition and restores it, so that a failure has a single cause.
	ASSERT_TRUE(ClickCounts(Centre));

	StickerPlane(Sticker)->SetVisibility(false);
	EXPECT_FALSE(ClickCounts(Centre)) << "hidden StickerPlane";
	StickerPlane(Sticker)->SetVisibility(true);

	Texture->Availability = ETextureAvailability::GPU;
	EXPECT_FALSE(ClickCounts(Centre)) << "GPU-only texture";
	Texture->Availability = ETextureAvailability::CPU;

	UPhysicsSettings::Get()->bSupportUVFromHitResults = false;
	EXPECT_FALSE(ClickCounts(Centre)) << "UV from hit results switched off";
	UPhysicsSettings::Get()->bSupportUVFromHitResults = true;

	// The hit still lands on the plane after the reference is cleared: the pixel test refuses it.
	UStaticMeshComponent* Plane = StickerPlane(Sticker);
	PlaneProperty()->SetObjectPropertyValue_InContainer(Sticker, nullptr);
	EXPECT_FALSE(ClickCounts(Centre)) << "cleared StickerPlane";
	PlaneProperty()->SetObjectPropertyValue_InContainer(Sticker, Plane);
	// Counts again, which confirms that the earlier changes were undone.
	EXPECT_TRUE(ClickCounts(Centre));

	// Moved behind the camera, so the pickable sticker no longer covers the plain one spawned at
	// the same distance.
	Sticker->GetRootComponent()->SetRelativeLocation(FVector(-PlaneDistance, 0.0, 0.0));
	SpawnSticker(WithoutOverride);
	EXPECT_FALSE(ClickCounts(Centre)) << "sticker class without the override";
	// At 400 this sticker lies in front of the plain one at 500 and takes the hit. The screen
	// point must be computed for the same distance to keep the same UV.
	SpawnSticker(AQV_Sticker::StaticClass(), 400.0);
	EXPECT_FALSE(ClickCounts(ScreenAt(0.55, 0.55, 400.0))) << "native sticker";
}

TEST_F(FStickerPickingTest, HitsOnOtherActorsAreRefusedAfterTheUVLookup)
{
	// A textured plane on an actor that is not a sticker: the UV is found, the class test refuses it.
	AActor* Board = World->SpawnActor<AActor>();
	UStaticMeshComponent* Mesh = NewObject<UStaticMeshComponent>(Board, TEXT("Board"));
	Board->SetRootComponent(Mesh);
	Mesh->RegisterComponent();
	Mesh->SetRelativeLocation(FVector(PlaneDistance, 0.0, 0.0));
	Mesh->SetStaticMesh(Quad);

	FHitResult Hit;
	ASSERT_TRUE(MouseHit(ScreenAt(0.55, 0.55), Hit));
	EXPECT_EQ(Hit.GetActor(), Board);
	FVector2D UV;
	// Proves that the UV lookup succeeds for this hit, so the two refusals below must have another
	// reason.
	EXPECT_TRUE(UGameplayStatics::FindCollisionUV(Hit, 0, UV));
	EXPECT_FALSE(PixelTest(TEXT("HitOnNonTranslucentArea"), Hit));
	EXPECT_FALSE(PixelTest(TEXT("ReadStickerPixels"), Hit));
}

TEST_F(FStickerPickingTest, NonBlockingHitIsRefusedByTheGateButNotByThePixelTest)
{
	SpawnSticker(PickableClass);
	FHitResult Hit;
	ASSERT_TRUE(MouseHit(ScreenAt(0.55, 0.55), Hit));
	Hit.bBlockingHit = false;
	// HitOnNonTranslucentArea checks the blocking flag before reading pixels, while
	// ReadStickerPixels looks only at what was hit and where.
	EXPECT_FALSE(PixelTest(TEXT("HitOnNonTranslucentArea"), Hit));
	EXPECT_TRUE(PixelTest(TEXT("ReadStickerPixels"), Hit));

	Hit.bBlockingHit = true;
	// The hit is blocking again but names no actor, and that alone is enough for a refusal.
	Hit.HitObjectHandle = FActorInstanceHandle();
	EXPECT_FALSE(PixelTest(TEXT("HitOnNonTranslucentArea"), Hit));
}

TEST_F(FStickerPickingTest, ControllerResetsTheHitWhenItCannotTrace)
{
	SpawnSticker(PickableClass);
	const FVector2D Centre = ScreenAt(0.5, 0.5);
	// Each field set here differs from its default, so IsDefaultHit notices if the controller
	// returns early without resetting the record.
	auto Stale = []()
	{
		FHitResult Hit;
		Hit.bBlockingHit = true;
		Hit.Time = 0.25f;
		Hit.FaceIndex = 7;
		Hit.MyItem = 3;
		Hit.Location = FVector(1.0, 2.0, 3.0);
		Hit.BoneName = TEXT("Bone");
		return Hit;
	};

	FHitResult Hit = Stale();
	// The point works out to (520, 420), inside the viewport but off the quad, so a ray is cast
	// and finds nothing.
	EXPECT_FALSE(MouseHit(ScreenAt(2.0, 2.0), Hit)) << "nothing under the mouse";
	EXPECT_TRUE(IsDefaultHit(Hit));

	// Both pointers are kept in locals so the chain can be put back after each link is removed.
	ULocalPlayer* LocalPlayer = Cast<ULocalPlayer>(Controller->Player);
	UGameViewportClient* Viewport = LocalPlayer->ViewportClient;
	LocalPlayer->ViewportClient = nullptr;
	Hit = Stale();
	EXPECT_FALSE(MouseHit(Centre, Hit)) << "no viewport client";
	EXPECT_TRUE(IsDefaultHit(Hit));
	LocalPlayer->ViewportClient = Viewport;

	// A class derived from UPlayer but not from ULocalPlayer, so the player exists and yet has no
	// viewport client to ask.
	FContentClassBuilder RemotePlayer(TEXT("PickTestRemotePlayer"), UPlayer::StaticClass());
	Controller->Player = NewObject<UPlayer>(GetTransientPackage(), RemotePlayer.Build());
	Hit = Stale();
	EXPECT_FALSE(MouseHit(Centre, Hit)) << "player that is not local";
	EXPECT_TRUE(IsDefaultHit(Hit));

	Controller->Player = nullptr;
	Hit = Stale();
	EXPECT_FALSE(MouseHit(Centre, Hit)) << "no player";
	EXPECT_TRUE(IsDefaultHit(Hit));

	Controller->Player = LocalPlayer;
	// With the chain restored the same point hits again, so the failures came from the missing
	// links and not from the position.
	EXPECT_TRUE(MouseHit(Centre, Hit));
}

// The pixel arithmetic, on hits whose UV lands exactly where wanted: the hit point is put on the quad directly.
TEST_F(FStickerPickingTest, PixelIndexArithmeticOnAFourByFourImage)
{
	AQV_Sticker* Sticker = SpawnSticker(PickableClass);
	UStaticMeshComponent* Plane = StickerPlane(Sticker);
	auto HitAt = [&](double U, double V)
	{
		FHitResult Hit;
		Hit.bBlockingHit = true;
		Hit.Component = Plane;
		Hit.HitObjectHandle = FActorInstanceHandle(Sticker);
		// The face must be the triangle on the point's side of the diagonal. The location may lie
		// outside the quad: U = -0.25 puts Y at -75, beyond the edge at -50, and the lookup
		// extends the UV past it.
		Hit.FaceIndex = U >= V ? 0 : 1;
		Hit.Location = FVector(PlaneDistance, (U - 0.5) * 2.0 * PlaneHalfSize, (0.5 - V) * 2.0 * PlaneHalfSize);
		return Hit;
	};

	// The index is the row times four plus the column, and the column is not clamped. U = 1 with V
	// = 0 gives 0 * 4 + 4 = 4, and U = -0.25 with V = 0.5 gives 2 * 4 - 1 = 7. Only results
	// outside 0 to 15 are refused.
	const struct
	{
		const char* What;
		double U;
		double V;
		int32 TransparentIndex;
		bool bReadsThatPixel;
	} Cases[] = {
		{"(0.5, 0.5) is index 10", 0.5, 0.5, 10, true},
		{"U = 1 with V = 0 is index 4, the next row", 1.0, 0.0, 4, true},
		{"U = 1 with V = 0.99 is index 16, past the end", 1.0, 0.99, 15, false},
		{"negative U reads the previous row", -0.25, 0.5, 7, true},
		{"negative linear index", -0.5, 0.0, 0, false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// A fully opaque image except the one pixel: true means the index missed it, false that it was read or refused.
		Texture->SetCPUCopy(MakeImage({{Case.TransparentIndex, 0}}));
		FVector2D UV;
		// Confirms that the constructed hit yields the intended UV, so a wrong answer below points
		// to the index arithmetic.
		ASSERT_TRUE(UGameplayStatics::FindCollisionUV(HitAt(Case.U, Case.V), 0, UV));
		EXPECT_NEAR(UV.X, Case.U, 1e-9);
		EXPECT_NEAR(UV.Y, Case.V, 1e-9);
		EXPECT_FALSE(PixelTest(TEXT("ReadStickerPixels"), HitAt(Case.U, Case.V)));
		// A false answer alone could also be a refusal. With the transparent pixel made opaque the
		// answer must turn true, which shows that the pixel was really read.
		if (Case.bReadsThatPixel)
		{
			Texture->SetCPUCopy(MakeImage({}));
			EXPECT_TRUE(PixelTest(TEXT("ReadStickerPixels"), HitAt(Case.U, Case.V)));
		}
	}

	// The dimensions allow index 10, but there is no byte behind it, so checking the index against
	// width and height alone is not enough.
	Texture->SetCPUCopy(FSharedImageConstRef(new FSharedImage(4, 4, TArray<uint8>())));
	EXPECT_FALSE(PixelTest(TEXT("ReadStickerPixels"), HitAt(0.5, 0.5))) << "image without bytes";
}

TEST_F(FStickerPickingTest, PixelTestGivesBackItsReferenceToTheImage)
{
	SpawnSticker(PickableClass);
	FHitResult Hit;
	ASSERT_TRUE(MouseHit(ScreenAt(0.55, 0.55), Hit));
	// This local reference is taken before counting, so it is part of Before and keeps the image
	// alive throughout.
	const FSharedImageConstRef Image = Texture->GetCPUCopy();
	const uint32 Before = Image->GetRefCount();
	EXPECT_TRUE(PixelTest(TEXT("ReadStickerPixels"), Hit));
	EXPECT_EQ(Image->GetRefCount(), Before);
	// The second point reads pixel 5, which is transparent, so the reference must be released on
	// the refusing path as well.
	ASSERT_TRUE(MouseHit(ScreenAt(0.3, 0.3), Hit));
	EXPECT_FALSE(PixelTest(TEXT("ReadStickerPixels"), Hit));
	EXPECT_EQ(Image->GetRefCount(), Before);
}
