#include "UI/QV_ActionRouter.h"

#include "UI/QV_AnalogCursor.h"

UQV_ActionRouter::UQV_ActionRouter()
{
}

void UQV_ActionRouter::Initialize(FSubsystemCollectionBase& Collection)
{
	Super::Initialize(Collection);
}

void UQV_ActionRouter::SetActiveUIInputConfig(const FUIInputConfig& NewConfig, const bool bForceRefresh)
{
	if (NewConfig.GetInputMode() == GetActiveInputMode(ECommonInputMode::All))
	{
		return;
	}
	Super::SetActiveUIInputConfig(NewConfig, bForceRefresh);
}

TSharedRef<FCommonAnalogCursor> UQV_ActionRouter::MakeAnalogCursor() const
{
	const TSharedRef<FQV_AnalogCursor> Cursor = MakeShared<FQV_AnalogCursor>(*this);
	Cursor->Initialize();
	return Cursor;
}
