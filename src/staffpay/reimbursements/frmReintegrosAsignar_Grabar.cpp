// The checks and the save of the vouchers: per person, the session's
// sections, the calculated values when the user changed some, and the voucher.
#include "frmReintegrosAsignar.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "app/ClsAplicacion.h"
#include "app/RespuestaGrabacion.h"
#include "db/Odbc.h"
#include "platform/Mensajes.h"
#include "platform/fpCurrency.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace frmReintegrosAsignar_GrabarInterno {

QString Marca(bool si) { return si ? QStringLiteral("1") : QStringLiteral("0"); }

// "dd/mm/yyyy" as the call's "mm/dd/yyyy"; the text as it is when it is no date.
QString FechaLlamada(const QString& texto)
{
    // The format is day first: "05/03/2024" becomes "03/05/2024".
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : texto.trimmed();
}

} // namespace frmReintegrosAsignar_GrabarInterno
} // namespace

// Stops at the first problem, shows it and returns false. Persons not ticked are not checked.
// GrabarReintegros repeats none of these checks, so they have to pass before it is called.
bool frmReintegrosAsignar::ValidarReintegros()
{
    // The checks below read the total controls, so these are first brought up to date with the
    // amounts on screen.
    for (int i = 0; i < 3; ++i)
        RecalcularTotales(i);
    bool alguno = false;
    for (const Panel& p : Paneles)
        alguno = alguno || p.chkGenerar->isChecked();
    if (!alguno) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se seleccionó personal para la generación de reintegros"), 0);
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        const Panel& p = Paneles[i];
        if (!p.chkGenerar->isChecked())
            continue;
        if (PrimerSeleccionado(i) == 0) {
            FuncionesVarias::MostrarMensaje(
                QStringLiteral("No hay ningún servicio seleccionado para '") + NombreDe(i) + QLatin1Char('\''), 0);
            return false;
        }
        // Only a total of exactly zero is refused here.
        if (p.fpTotal->Monto().EsCero()) {
            FuncionesVarias::MostrarMensaje(
                QStringLiteral("No hay ningún valor ingresado para '") + NombreDe(i) + QLatin1Char('\''), 0);
            return false;
        }
        // Equal amounts pass: with 3000 authorised, compensating 3000 is accepted and 3000.01 is
        // refused. The comparison is with the authorised total, not the full one.
        if (p.fpValorCompensacion->Monto() > p.fpTotalAutorizado->Monto()) {
            FuncionesVarias::MostrarMensaje(
                QStringLiteral("El Valor a Compensar no puede ser mayor al Total Autorizado del reintegro"), 0);
            if (p.fpValorCompensacion->isEnabled())
                p.fpValorCompensacion->setFocus();
            return false;
        }
    }
    return true;
}

// Tells whether the panel departs from the last calculation, which decides if ArmarLoteReintegros
// also sends the calculated values. Lunch calculated as 1 and typed as 2 is a difference.
bool frmReintegrosAsignar::HayDiferencias(int i) const
{
    const Panel& p = Paneles[i];
    const ValoresCalculadosPersona& v = ValoresCalculados[size_t(i)];
    for (int k = 0; k < kItems; ++k) {
        // A ticked block counts as a difference by itself, even when quantity and amount are as
        // calculated.
        if (p.Cant[k]->Valor() != v.Cant[size_t(k)] || p.Imp[k]->Monto() != v.Imp[size_t(k)]
            || p.Bloqueo[k]->isChecked() != v.Bloqueado[size_t(k)] || p.Bloqueo[k]->isChecked())
            return true;
    }
    // Reached only when all five items agree, so the fixed template amount decides.
    return p.fpMontoFijoPlantilla->Monto() != v.MontoFijoPlantilla;
}

// Builds the calls in the order they must run: delete, one insert per selected section, the
// calculated values if they differ, and the voucher. It only reads the window, so nothing changes
// until GrabarReintegros sends the parts.
QList<LoteLlamadas> frmReintegrosAsignar::ArmarLoteReintegros(int i) const
{
    namespace I = frmReintegrosAsignar_GrabarInterno;
    const Panel& p = Paneles[i];
    const vaSpread* g = p.grdServicios;
    QList<LoteLlamadas> partes;
    LoteLlamadas lote;
    // The length is tested after a row is added, so a call is never split and a part may exceed
    // the limit by one call: 1400 characters stay, another 250 make 1650, and the part is closed.
    const auto cortar = [&] {
        if (lote.Largo() > kLargoParte) {
            partes << lote;
            lote.Vaciar();
        }
    };
    // Opens the first part, ahead of every insert. Each person's batch starts with it, since the
    // three are built and sent separately.
    lote << Llamada(QStringLiteral("Personal_Reintegros_Items_TmpDel"));
    int item = 0;
    for (int f = 1; f <= g->MaxRows(); ++f) {
        if (EstaSeleccionado(i, f)) {
            const QDateTime servicio = QDateTime::fromString(
                Grilla(i, Col.Fecha, f).trimmed() + QLatin1Char(' ') + Grilla(i, Col.Hora, f).trimmed(),
                QStringLiteral("dd/MM/yyyy HH:mm"));
            // The item number counts the selected rows, not the grid rows: with rows 2 and 5
            // selected they go as 1 and 2.
            lote << Llamada(QStringLiteral("Personal_Reintegros_Items_TmpIns"))
                        .Texto(ServicioEmpresa)
                        .Texto(QString::number(++item))
                        .Texto(Grilla(i, Col.Emp, f))
                        .Texto(Grilla(i, Col.Serv, f))
                        .FechaHora(servicio)
                        .Texto(Grilla(i, Col.IR, f))
                        .Texto(Grilla(i, Col.FR, f))
                        .Texto(Grilla(i, Col.Desde, f))
                        .Texto(Grilla(i, Col.Hasta, f))
                        .Texto(I::FechaLlamada(Grilla(i, Col.FechaD, f)) + QLatin1Char(' ') + Grilla(i, Col.HoraD, f))
                        .Texto(I::FechaLlamada(Grilla(i, Col.FechaH, f)) + QLatin1Char(' ') + Grilla(i, Col.HoraH, f))
                        .Texto(Grilla(i, Col.Plantilla, f).trimmed());
        }
        // Cutting happens only in this loop. The differences and the voucher therefore always
        // travel together in the last part, which is never empty even if the cut falls on the
        // final row.
        cortar();
    }
    if (HayDiferencias(i)) {
        // These are the values as calculated; the corrected ones go in the voucher call below, so
        // both sets are sent.
        const ValoresCalculadosPersona& v = ValoresCalculados[size_t(i)];
        Llamada diferencias(QStringLiteral("Personal_Reintegros_Diferencias_Tmp_Insert"));
        // Three arguments per item in enum order, breakfast to bed, followed by the fixed amount.
        // Reordering the enum would change the meaning of the call.
        for (int k = 0; k < kItems; ++k)
            diferencias.Entero(v.Cant[size_t(k)]).Monto(v.Imp[size_t(k)]).Texto(I::Marca(v.Bloqueado[size_t(k)]));
        diferencias.Monto(v.MontoFijoPlantilla);
        lote << Llamada(QStringLiteral("Personal_Reintegros_Diferencias_Tmp_Del")) << diferencias;
    }
    const QString modo = ModoPlantillas() ? QStringLiteral("S") : QStringLiteral("H");
    const auto monto = [](const fpCurrency* f) { return f->Monto().Texto(); };
    const auto cantidad = [](const fpLongInteger* f) { return QString::number(f->Valor()); };
    // Arguments carry no names, so their order is the contract with the procedure. The bed differs
    // from the meals: a literal "0" precedes its amount, and its quantity goes later, after the
    // service values.
    lote << Llamada(QStringLiteral("Personal_Reintegros_Alta2"))
                .Texto(ServicioEmpresa)
                .Texto(EmpresaDe(i))
                .Texto(LegajoDe(i))
                .Texto(Item)
                .Texto(cantidad(p.Cant[Desayuno]))
                .Texto(monto(p.Imp[Desayuno]))
                .Texto(cantidad(p.Cant[Almuerzo]))
                .Texto(monto(p.Imp[Almuerzo]))
                .Texto(cantidad(p.Cant[Merienda]))
                .Texto(monto(p.Imp[Merienda]))
                .Texto(cantidad(p.Cant[Cena]))
                .Texto(monto(p.Imp[Cena]))
                .Texto(QStringLiteral("0"))
                .Texto(monto(p.Imp[Cama]))
                .Texto(p.fpOtrosDesc->text().trimmed())
                .Texto(monto(p.fpOtrosImp))
                .Texto(I::Marca(p.chkOtrosARendir->isChecked()))
                .Texto(I::Marca(p.chkCobraServicio->isChecked()))
                .Texto(cantidad(p.fpServicioCant))
                .Texto(monto(p.fpServicioUni))
                .Texto(monto(p.fpServicioImp))
                .Texto(cantidad(p.Cant[Cama]))
                .Texto(I::Marca(p.Bloqueo[Desayuno]->isChecked()))
                .Texto(I::Marca(p.Bloqueo[Almuerzo]->isChecked()))
                .Texto(I::Marca(p.Bloqueo[Merienda]->isChecked()))
                .Texto(I::Marca(p.Bloqueo[Cena]->isChecked()))
                .Texto(I::Marca(p.Bloqueo[Cama]->isChecked()))
                .Texto(modo)
                .Texto(monto(p.fpTotalAutorizado))
                .Texto(monto(p.fpTotalNoAutorizado))
                .Texto(monto(p.fpTotal))
                .Texto(monto(p.fpMontoFijoPlantilla))
                .Texto(Aplicacion()->Usuario)
                .Texto(QStringLiteral("0"))
                .Texto(monto(p.fpValorCompensacion));
    // Added without testing the length, so the list always has at least one part and its last one
    // holds the voucher. GrabarReintegros relies on this to know which answer to read.
    partes << lote;
    return partes;
}

// Each person is saved separately, and a failure does not undo those already saved. If driver 1 is
// saved and driver 2 refused, the attendant is not tried, driver 1 is left unticked and the result
// is false.
bool frmReintegrosAsignar::GrabarReintegros()
{
    if (Plataforma::MsgBox(QStringLiteral("¿Está seguro de asignar reintegros al personal seleccionado?"),
                           vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención"), this)
        != vb::vbYes)
        return false;
    ClsAplicacion& app = *Aplicacion();
    // completo stops both loops at the first failure; creado remembers that at least one voucher
    // was saved, whatever happens afterwards.
    bool creado = false, completo = true;
    for (int i = 0; i < 3 && completo; ++i) {
        Panel& p = Paneles[i];
        if (!p.chkGenerar->isChecked())
            continue;
        const QList<LoteLlamadas> partes = ArmarLoteReintegros(i);
        for (qsizetype n = 0; n < partes.size() && completo; ++n) {
            if (n + 1 < partes.size()) {
                // A part without the voucher answers nothing; the driver's error is shown by the application.
                app.ConsultarSQL(partes.at(n));
                // A failed part ends the save before the voucher is sent, so no voucher is
                // requested with only some of its sections.
                completo = Db::Exito(app.RetornoEjecucion());
                continue;
            }
            // Only the last part returns an answer to interpret. A refusal is shown with its own
            // message; the general one appears only when there is no driver error text, which
            // avoids two messages for one failure.
            const RespuestaGrabacion r = RespuestaGrabacion::Grabar(app, partes.at(n));
            completo = r.Aceptada();
            if (r.EstadoRespuesta() == RespuestaGrabacion::Estado::Rechazada)
                FuncionesVarias::MostrarMensaje(QStringLiteral("No se grabó el reintegro de '") + NombreDe(i)
                                                    + QStringLiteral("': ") + r.Mensaje(),
                                                0);
            else if (!completo && app.UltimoErrorDriver().isEmpty())
                FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudo grabar el reintegro de '") + NombreDe(i) + QLatin1Char('\''), 0);
            if (completo) {
                // Saved: a second save would issue it again.
                creado = true;
                p.chkGenerar->setChecked(false);
                // Disabled as well as unticked, so after a later person fails the user can save
                // again and only those still ticked are sent.
                p.chkGenerar->setEnabled(false);
            }
        }
    }
    if (completo)
        FuncionesVarias::MostrarMensaje(QStringLiteral("Se grabaron los reintegros con éxito"), 0);
    // Tests creado and not completo, so a partly successful save is reported too. With earlier
    // vouchers the flag stays in this window; otherwise it is set on the calling window, if there
    // is one.
    if (creado) {
        if (HayValesAnteriores)
            Exito = true;
        else if (Ventana* llamador = Llamador())
            llamador->Fijar("Exito", true);
    }
    return completo;
}
