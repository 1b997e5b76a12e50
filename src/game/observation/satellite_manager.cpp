/*
 * Joins the detail panel, the communication panel and the camera into one cycle around a chosen
 * satellite. Inspect shows the satellite and gives the camera its target; confirming in the detail
 * panel starts a communication and focuses the camera; its end releases the camera and makes time
 * pass. That last event comes back to HandleTimePass, which hands it to the satellites that were
 * registered. Start has to add the three handlers before the cycle can get past Inspect.
 */
#include "game/observation/satellite_manager.h"

#include "game/observation/communication_panel.h"
#include "game/observation/satellite_info_ui.h"
#include "game/observation/scan_window_manager.h"

namespace Quorvel {

void SatelliteManager::Describe(Schema<SatelliteManager>& schema) {
    schema.Field("satelliteInfoUI", &SatelliteManager::satelliteInfoUI)
        .Field("satelliteCanvas", &SatelliteManager::satelliteCanvas)
        .Field("detailPanel", &SatelliteManager::detailPanel)
        .Field("cameraController", &SatelliteManager::cameraController)
        .Operation("Inspect", &SatelliteManager::Inspect)
        .Operation("CancelInspect", &SatelliteManager::CancelInspect);
}

void SatelliteManager::Start() {
    detailPanel->onConfirmCom.Add(this, &SatelliteManager::HandleConfirmCom);
    CommunicationPanel::Instance->onEndCom.Add(this, &SatelliteManager::HandleEndCom);
    // ScanWindowManager sets its Instance in Awake, so that must have run by now.
    ScanWindowManager::Instance->onTimePass.Add(this, &SatelliteManager::HandleTimePass);
}

void SatelliteManager::Register(Ref<Satellite> satellite) {
    satelliteInfoUI.Instantiate(satelliteCanvas->GetObject()).Get<SatelliteInfoUI>()->SetTarget(satellite);
    _satellites.Add(*satellite);
}

void SatelliteManager::Inspect(Ref<Satellite> satellite) {
    if (CommunicationPanel::Instance->IsOpen()) return;
    detailPanel->SetTarget(satellite);
    _inspecting = true;
    cameraController->lookTarget = &satellite->GetObject();
}

void SatelliteManager::CancelInspect() {
    if (!_inspecting || CommunicationPanel::Instance->IsOpen()) return;
    _inspecting = false;
    detailPanel->ClearTarget();
    cameraController->lookTarget = nullptr;
}

void SatelliteManager::HandleConfirmCom(Ref<Satellite> target) {
    CommunicationPanel::Instance->StartCom(*target);
    cameraController->Focus();
    // This empties the panel only: _inspecting and the camera's target stay set until HandleEndCom
    // clears them.
    detailPanel->ClearTarget();
}

void SatelliteManager::HandleEndCom() {
    _inspecting = false;
    cameraController->lookTarget = nullptr;
    cameraController->Unfocus();
    ScanWindowManager::Instance->MakeTimePass();
}

void SatelliteManager::HandleTimePass() {
    _satellites.ForEach([](Satellite& satellite) { satellite.HandleTimePass(); });
}

}  // namespace Quorvel
