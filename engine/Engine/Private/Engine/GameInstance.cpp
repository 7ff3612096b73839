#include "Engine/GameInstance.h"

UGameInstance::UGameInstance(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UGameInstance::Init()
{
	ReceiveInit();
}

void UGameInstance::Shutdown()
{
	ReceiveShutdown();
}
