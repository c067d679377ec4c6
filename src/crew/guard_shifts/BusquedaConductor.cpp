#include "BusquedaConductor.h"

#include <QLineEdit>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "ui/FuncionesVarias.h"
#include "ui/Ventana.h"
#include "ui/frmComboSeleccionarDeGrilla.h"

BusquedaConductor BusquedaConductor::Buscar(Ventana* ventana, const CuadroCombo* empresa, const QString& texto)
{
    BusquedaConductor b;
    if (texto.trimmed().isEmpty())
        return b;
    const QString codigo = empresa->currentText().left(3);
    if (codigo.trimmed().isEmpty()) {
        b.Como = Resultado::SinEmpresa;
        return b;
    }
    ClsAplicacion& app = *ventana->Aplicacion();
    const bool hay = app.ConsultarSQL(Llamada(QStringLiteral("Conductores_Get_Empresa")).Texto(codigo).Texto(texto));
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
        b.Descripcion = picker.Seleccionado().trimmed();
        b.Como = b.Descripcion.isEmpty() ? Resultado::Cancelado : Resultado::Elegido;
    }
    return b;
}

bool BusquedaConductor::Avisar(QWidget* ventana, QLineEdit* legajo, const QString& texto,
                               const std::function<void()>& sinConductor) const
{
    switch (Como) {
    case Resultado::SinTexto:
        Plataforma::MsgBox(QStringLiteral("Debe seleccionar un valor Válido"), vb::vbExclamation, QString(), ventana);
        legajo->setFocus();
        return true;
    case Resultado::SinEmpresa:
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa"));
        return true;
    case Resultado::Ninguno:
        Plataforma::MsgBox(QStringLiteral("No existe el legajo '") + texto + QLatin1Char('\''), vb::vbExclamation, QString(),
                           ventana);
        if (sinConductor)
            sinConductor();
        legajo->setFocus();
        return true;
    default:
        return false;
    }
}
