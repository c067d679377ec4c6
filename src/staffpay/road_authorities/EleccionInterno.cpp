/*
 * Sets up the grid picker for buses, shows it modally and reads both answers from it, the chassis
 * through the reference, before the local window is destroyed.
 */
#include "EleccionInterno.h"

#include "platform/Modal.h"
#include "ui/frmComboSeleccionarDeGrilla.h"

namespace EleccionInterno {

QString EnGrilla(QWidget* padre, const QString& texto, const QString& empresa, QString& chasis)
{
    frmComboSeleccionarDeGrilla picker(padre);
    picker.ModoGrafico = true;
    picker.TxtABuscar = texto;
    picker.TipoBusqueda = QStringLiteral("Interno");
    picker.HabBuscar = true;
    picker.TituloGrilla = QStringLiteral("Internos");
    picker.Empresa = empresa;
    Plataforma::MostrarModal(&picker);
    chasis = picker.EmpresaChasis();
    return picker.Seleccionado();
}

} // namespace EleccionInterno
