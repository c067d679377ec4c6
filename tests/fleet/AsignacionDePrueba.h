#pragma once
// The bus-assignment dialog opened as its callers open it: created by class
// name under a caller window, its properties set as the board sets them from
// a service (and its pair), Design called and the dialog shown modally with a
// script that plays the user.

#include <QPushButton>
#include <functional>
#include <memory>

#include "Flota.h"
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

    // Design, then the modal show with the user's part.
    void Abrir(const std::function<void(frmMicrosAsignar*)>& usuario)
    {
        design = d->Design();
        Plataforma::GanchoModal::Guionar("frmMicrosAsignar", [this, usuario](QWidget*) { usuario(d); });
        Plataforma::MostrarModal(d);
    }

    // Makes the row of that bus the active one; false when it is not a candidate.
    bool Elegir(const QString& interno) const
    {
        const int fila = FilaDe(d->Gr_MaeMic, QStringLiteral("IntNro"), interno);
        if (fila > 0)
            d->Gr_MaeMic->SetActiveCell(1, fila);
        return fila > 0;
    }
    // Shows the candidates of another company.
    void Empresa(const QString& codigo) const
    {
        d->cmbEmpresa->setEditText(codigo);
        d->B_Buscar->click();
    }
    bool Abierto() const { return d->isVisible(); }
};

} // namespace Flota
