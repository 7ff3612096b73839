/*
 * Hands out the stored viewport size through an out parameter.
 */
#include "Engine/GameViewportClient.h"

UGameViewportClient::UGameViewportClient(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UGameViewportClient::GetViewportSize(FVector2D& out_ViewportSize) const
{
	out_ViewportSize = ViewportSize;
}
