/*
 * Keeps a non-owning pointer to the report control.
 */
#include "ReportePrincipal.h"

#include <QPointer>

#include "platform/ControlReporte.h"

namespace ReportePrincipal {

namespace {
namespace ReportePrincipalInterno {
// QPointer turns null by itself when the control is destroyed, even if nobody called Fijar with
// nullptr.
QPointer<Plataforma::ControlReporte> g_control;
} // namespace ReportePrincipalInterno
} // namespace

Plataforma::ControlReporte* Control() { return ReportePrincipalInterno::g_control.data(); }

void Fijar(Plataforma::ControlReporte* control) { ReportePrincipalInterno::g_control = control; }

} // namespace ReportePrincipal
