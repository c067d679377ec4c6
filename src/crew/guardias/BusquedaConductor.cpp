/*
 * Turns a company and a typed text into an outcome plus the driver's description, leaving messages
 * about the outcome to the caller. One match is taken directly and several are settled in a modal
 * picker.
 */
#include "BusquedaConductor.h"

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "ui/Ventana.h"
#include "ui/frmComboSeleccionarDeGrilla.h"

BusquedaConductor BusquedaConductor::Buscar(Ventana* ventana, const CuadroCombo* empresa, const QString& texto)
{
    BusquedaConductor b;
    // The text is tested before the company, so with both blank the outcome stays SinTexto.
    if (texto.trimmed().isEmpty())
        return b;
    const QString codigo = empresa->currentText().left(3);
    if (codigo.trimmed().isEmpty()) {
        b.Como = Resultado::SinEmpresa;
        return b;
    }
    ClsAplicacion& app = *ventana->Aplicacion();
    const bool hay = app.ConsultarSQL(Llamada(QStringLiteral("Conductores_Get_Empresa")).Texto(codigo).Texto(texto));
    // A failed query gives zero rows and is reported as Ninguno.
    const int filas = hay ? app.cantidad() : 0;
    if (filas == 0) {
        b.Como = Resultado::Ninguno;
    } else if (filas == 1) {
        b.Como = Resultado::Uno;
        b.Descripcion = app.Campo(QStringLiteral("Descripcion")).trimmed();
    } else {
        frmComboSeleccionarDeGrilla picker(ventana);
        picker.ModoGrafico = true;
        picker.Empresa = codigo;
        picker.TxtABuscar = texto;
        picker.TipoBusqueda = QStringLiteral("EmpresaLegajoChofer");
        picker.HabBuscar = true;
        picker.TituloGrilla = QStringLiteral("Personal");
        Plataforma::MostrarModal(&picker);
        // A blank selection is the only sign of a cancelled picker.
        b.Descripcion = picker.Seleccionado().trimmed();
        b.Como = b.Descripcion.isEmpty() ? Resultado::Cancelado : Resultado::Elegido;
    }
    return b;
}
