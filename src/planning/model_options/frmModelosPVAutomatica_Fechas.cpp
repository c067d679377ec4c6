// The rules that tie the dates together: the return's dates follow the
// outbound's, each rule run whenever the date a field shows changes, by the
// user or by another rule.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "frmModelosPVAutomatica.h"
#include "platform/fpDateTime.h"

namespace {
namespace frmModelosPVAutomatica_FechasInterno {

// Stands for "no minimum" in the return's start field: CambioServicioDesde sets it when the
// outbound has no start, and VueltaAlMinimo tests for it.
const QDate kPrimerDia(1900, 1, 1);

} // namespace frmModelosPVAutomatica_FechasInterno
} // namespace

// Empty, half-typed and impossible dates all give the same invalid QDate, which the rules below
// read as "no date".
QDate frmModelosPVAutomatica::FechaDe(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QString frmModelosPVAutomatica::TextoDe(const QDate& fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Runs the rule when the date changes, not at each keystroke. Going from a full date to a
// half-typed one counts as one change; further partial texts all read as no date and are ignored.
void frmModelosPVAutomatica::Vigilar(fpDateTime* campo, void (frmModelosPVAutomatica::*regla)())
{
    m_vistas.insert(campo, FechaDe(campo->text()));
    connect(campo, &QLineEdit::textChanged, this, [this, campo, regla](const QString& texto) {
        const QDate fecha = FechaDe(texto);
        if (fecha == m_vistas.value(campo))
            return;
        // Stored before the rule runs, so that a rule that sets this same field again is compared
        // with the new date.
        m_vistas.insert(campo, fecha);
        (this->*regla)();
    });
}

void frmModelosPVAutomatica::OpcionCambiada()
{
    const bool habilitar = optPuestaAutomaticaHabilitar->isChecked();
    fraHabilitar->setVisible(habilitar);
    fraHabilitarVuelta->setVisible(habilitar && EsIdaVuelta);
}

void frmModelosPVAutomatica::CambioProcesoDesde()
{
    // Passing through a date and back leaves the return's field empty while the outbound's is
    // incomplete.
    fpFechaProcesoDesdeVuelta->setText(TextoDe(FechaDe(fpFechaProcesoDesde->text())));
}

void frmModelosPVAutomatica::CambioServicioDesde()
{
    namespace I = frmModelosPVAutomatica_FechasInterno;
    const QDate desde = FechaDe(fpFechaServicioDesde->text());
    if (desde.isValid()) {
        // When the outbound's time is the earlier one, the return starts on the same date;
        // otherwise m_desfasaje days later. With times 22:00 and 08:00 and an offset of 1, an
        // outbound from the 10th gives a return from the 11th.
        const QDate vuelta =
            HoraComparable(HoraIda) < HoraComparable(HoraVuelta) ? desde : desde.addDays(m_desfasaje);
        fpFechaServicioDesdeVuelta->SetRango(vuelta, vuelta.addDays(m_maxDiasVuelta));
        fpFechaServicioDesdeVuelta->SetFecha(vuelta);
        // Called directly because Vigilar runs no rule when the return's start comes out
        // unchanged, though the length of the outbound's period may have changed.
        CalcularHastaVuelta();
    } else {
        // Lifts the lower limit left by the previous outbound start and keeps the upper one.
        fpFechaServicioDesdeVuelta->SetRango(I::kPrimerDia, fpFechaServicioDesdeVuelta->Maximo());
        fpFechaServicioDesdeVuelta->SetFecha(QDate());
        fpFechaServicioHastaVuelta->clear();
    }
    CalcularUltimoProcesoVuelta();
}

void frmModelosPVAutomatica::CambioServicioHasta()
{
    if (FechaDe(fpFechaServicioDesde->text()).isValid() && FechaDe(fpFechaServicioHasta->text()).isValid()
        && FechaDe(fpFechaServicioDesdeVuelta->text()).isValid()) {
        CalcularHastaVuelta();
    } else {
        fpFechaServicioHastaVuelta->clear();
        lblUltimoProcesoVinculado->clear();
    }
}

void frmModelosPVAutomatica::CambioServicioDesdeVuelta()
{
    // Both results are measured from the return's start, so both are worked out again.
    CalcularUltimoProcesoVuelta();
    CalcularHastaVuelta();
}

// The return's last processed day lies as far after the outbound's as the return starts after the outbound.
void frmModelosPVAutomatica::CalcularUltimoProcesoVuelta()
{
    const QDate ultimo = FechaDe(lblUltimoProceso->text());
    const QDate desde = FechaDe(fpFechaServicioDesde->text());
    const QDate vuelta = FechaDe(fpFechaServicioDesdeVuelta->text());
    // With the outbound from the 10th, the return from the 12th and a last process on the 20th,
    // the label shows the 22nd. If one of the three dates is missing it is emptied.
    lblUltimoProcesoVinculado->setText(ultimo.isValid() && desde.isValid() && vuelta.isValid()
                                           ? TextoDe(ultimo.addDays(desde.daysTo(vuelta)))
                                           : QString());
}

// The return covers as many days as the outbound.
void frmModelosPVAutomatica::CalcularHastaVuelta()
{
    const QDate desde = FechaDe(fpFechaServicioDesde->text());
    const QDate hasta = FechaDe(fpFechaServicioHasta->text());
    const QDate vuelta = FechaDe(fpFechaServicioDesdeVuelta->text());
    // An outbound from the 10th to the 15th spans 5 days, so a return from the 12th ends on the
    // 17th.
    fpFechaServicioHastaVuelta->setText(desde.isValid() && hasta.isValid() && vuelta.isValid()
                                            ? TextoDe(vuelta.addDays(desde.daysTo(hasta)))
                                            : QString());
}

// A return start out of its range, or none, becomes the earliest one it accepts.
void frmModelosPVAutomatica::VueltaAlMinimo()
{
    namespace I = frmModelosPVAutomatica_FechasInterno;
    const QDate minimo = fpFechaServicioDesdeVuelta->Minimo();
    // A minimum equal to kPrimerDia means the outbound has no start, so the return is left without
    // a date too.
    fpFechaServicioDesdeVuelta->SetFecha(minimo > I::kPrimerDia ? minimo : QDate());
}
