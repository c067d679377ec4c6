#pragma once
// The bus-assignment dialog opened as its callers open it: created by class
// name under a caller window, its properties set as the board sets them from
// a service (and its pair), Design called and the dialog shown modally with a
// script that plays the user on it, shown and active.

#include <QCheckBox>
#include <QPushButton>
#include <functional>
#include <memory>

#include "Flota.h"
#include "Usuario.h"
#include "fleet/frmMicrosAsignar.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/RegistroVentanas.h"

namespace Flota {

struct Asignacion {
    Llamador llamador;
    std::unique_ptr<Ventana> ventana;
    frmMicrosAsignar* d = nullptr;
    bool design = false;

    // The board's properties for the service; with a pair, the paired leg's too.
    Asignacion(const Servicio& s, const Servicio* par = nullptr, int formLlamador = 0)
    {
        ventana = RegistroVentanas::Crear("frmMicrosAsignar", &llamador);
        d = qobject_cast<frmMicrosAsignar*>(ventana.get());
        ventana->Fijar("Set_ServicioFecha", s.Salida)
            .Fijar("Calidad", s.Calidad)
            .Fijar("EmpresaServicio", s.Empresa)
            .Fijar("EmpresaDistribucionAnterior", s.Empresa)
            .Fijar("FormLlamador", formLlamador)
            .Fijar("CodigoDistribucion", QString::number(s.Distribucion))
            .Fijar("CodigoServicio", s.Codigo)
            .Fijar("ServicioOrigen", QString())
            .Fijar("ServicioDestino", QString())
            .Fijar("CodigoCamino", QString())
            .Fijar("CantidadAsientos", s.Asientos)
            .Fijar("KmPactadosServicio", QStringLiteral("0"))
            .Fijar("PermisoKmExcedidos", false)
            .Fijar("EsIdaVuelta", par != nullptr)
            .Fijar("EsIda", par ? s.EsIda : false)
            .Fijar("AgenciaTrafico", QString());
        if (par)
            ventana->Fijar("FechaSalidaVinculado", par->Salida)
                .Fijar("CodigoServicioVinculado", par->Codigo)
                .Fijar("CalidadServicioVinculado", par->Calidad);
    }

    // Design, then the modal show with the user's part on the active dialog.
    void Abrir(const std::function<void(frmMicrosAsignar*)>& usuario)
    {
        design = d->Design();
        Plataforma::GanchoModal::Guionar("frmMicrosAsignar", [this, usuario](QWidget*) {
            QVERIFY(Usuario::Mostrar(d));
            usuario(d);
        });
        Plataforma::MostrarModal(d);
    }

    // Clicks the row of that bus; false when it is not a candidate.
    bool Elegir(const QString& interno) const
    {
        const int fila = FilaDe(d->Gr_MaeMic, QStringLiteral("IntNro"), interno);
        int col = 1;
        while (col < d->Gr_MaeMic->MaxCols() && (d->Gr_MaeMic->ColHidden(col) || d->Gr_MaeMic->ColWidth(col) <= 0))
            ++col;
        return fila > 0 && Usuario::ClicCelda(d->Gr_MaeMic, col, fila) && d->Gr_MaeMic->ActiveRow() == fila;
    }
    // Types another company's code over the combo and searches its candidates.
    bool Empresa(const QString& codigo) const
    {
        return Usuario::EscribirSobre(d->cmbEmpresa, codigo) && Usuario::Tab() && Usuario::Pulsar(d->B_Buscar);
    }
    // A leg's box left as the user wants it.
    static bool Marcar(QCheckBox* casilla, bool marcada)
    {
        return casilla->isChecked() == marcada || Usuario::Pulsar(casilla);
    }
    bool Abierto() const { return d->isVisible(); }
};

} // namespace Flota
