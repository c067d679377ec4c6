/*
 * Keeps the company combo and its "Todas" box in step, keeps a placeholder in the head-office
 * combo when no valid code is there, and turns four date and hour fields into one checked time
 * window. The constructor copies the control pointers and connects their signals; from then on
 * picking, typing and leaving a field drive the private handlers. Windows first propose a company,
 * a head office and a time window, then call Validar before they read Desde and Hasta. The
 * handlers set each other's controls, so a change to one can run another through its signal.
 */
#include "FiltrosControlesSalida.h"

#include <QCheckBox>
#include <QPushButton>

#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/fpDateTime.h"
#include "ui/ComboBusqueda.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "app/ClsAplicacion.h"

namespace {
namespace FiltrosControlesSalidaInterno {

// Besides painting the palette's base, leaves the colour's name in the "ColorFondo" property,
// where it can be read back without the palette.
void Fondo(QWidget* control, const QColor& color)
{
    QPalette p = control->palette();
    p.setColor(QPalette::Base, color);
    control->setPalette(p);
    control->setProperty("ColorFondo", color.name());
}

// Always answers false, so Validar can show the box and refuse the search in a single return. The
// focus moves only to a visible control.
bool Avisar(const QString& texto, QWidget* foco)
{
    Plataforma::MsgBox(texto, vb::vbExclamation | vb::vbOKOnly);
    if (foco && foco->isVisible())
        foco->setFocus();
    return false;
}

} // namespace FiltrosControlesSalidaInterno
} // namespace

QString FiltrosControlesSalida::Placeholder() { return QStringLiteral("(Seleccionar Cabecera de Tráfico)"); }

FiltrosControlesSalida::FiltrosControlesSalida(QObject* padre, const Controles& controles, const QString& titulo)
    : QObject(padre), c(controles)
{
    for (fpDateTime* fecha : {c.txtFechaDesde, c.txtFechaHasta})
        FuncionesVarias::ConfigurarFecha(fecha);
    for (fpDateTime* hora : {c.txtHoraDesde, c.txtHoraHasta})
        hora->SetFormato(QStringLiteral("HH:mm"));
    // The sample texts are one character longer than the usual content, for instance "00:000"
    // against "HH:mm", and 16 pixels are added for the frame around the text.
    for (fpDateTime* campo : {c.txtFechaDesde, c.txtFechaHasta, c.txtHoraDesde, c.txtHoraHasta})
        campo->setMinimumWidth(campo->fontMetrics().horizontalAdvance(campo == c.txtFechaDesde || campo == c.txtFechaHasta
                                                                           ? QStringLiteral("00/00/00000")
                                                                           : QStringLiteral("00:000"))
                               + 16);
    if (c.cmdIgual) {
        c.cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
        connect(c.cmdIgual, &QPushButton::clicked, this, [this] { c.txtFechaHasta->SetFecha(c.txtFechaDesde->Fecha()); });
    }

    ComboBusqueda* empresa = ComboBusqueda::Unir(c.cboEmpresa, c.cmdSeleccionarEmpresa,
                                                 {.Titulo = titulo,
                                                  .Ayuda = QStringLiteral("CTRL-S para la selección de empresas"),
                                                  .AyudaBoton = QStringLiteral("Selección de empresas (CTRL-S sobre el combo)"),
                                                  .AlEscribir = ComboBusqueda::Validar::Opcional,
                                                  .Enter = ComboBusqueda::ConEnter::BuscaTexto});
    // A company can arrive from the picker (Elegido) or from the combo's own list (activated);
    // both need the same handling of "Todas".
    connect(empresa, &ComboBusqueda::Elegido, this, [this] { ElegirEmpresa(); });
    connect(c.cboEmpresa, &QComboBox::activated, this, [this] { ElegirEmpresa(); });
    connect(c.cboEmpresa, &CuadroCombo::LostFocus, this, &FiltrosControlesSalida::SalidaEmpresa);
    connect(c.chkTodasEmpresas, &QCheckBox::toggled, this, &FiltrosControlesSalida::ClickTodas);

    // Without a head-office combo none of this is wired, and PintarCabecera and Validar test the
    // same pointer. ProponerCabecera does not test it, so it may only be called when the combo
    // exists.
    if (c.cboCabTrafico) {
        ComboBusqueda* cabecera = ComboBusqueda::Unir(c.cboCabTrafico, c.cmdSeleccionarCabeceraTrafico,
                                                      {.Titulo = titulo,
                                                       .CtrlS = ComboBusqueda::Atajo::Ninguno,
                                                       .AlEscribir = ComboBusqueda::Validar::Opcional});
        connect(cabecera, &ComboBusqueda::Elegido, this, [this] { PintarCabecera(); });
        connect(c.cboCabTrafico, &QComboBox::editTextChanged, this, [this] { PintarCabecera(); });
        connect(c.cboCabTrafico, &QComboBox::activated, this, [this] {
            // A wrong code is emptied here; the placeholder comes back when the combo loses the
            // focus, in SalidaCabecera.
            if (!FuncionesVarias::ComboValidarCodigoOpcional(false, c.cboCabTrafico))
                c.cboCabTrafico->setEditText(QString());
            PintarCabecera();
        });
        connect(c.cboCabTrafico, &CuadroCombo::LostFocus, this, &FiltrosControlesSalida::SalidaCabecera);
        PintarCabecera();
    }
}

void FiltrosControlesSalida::ProponerEmpresa(const QString& empresa, bool vaciarSiNoEsta)
{
    c.cboEmpresa->setEditText(empresa);
    // The code counts as present only if the combo has items, the code validates and it is not
    // blank. Otherwise, with vaciarSiNoEsta false, the text stays as proposed and "Todas" is not
    // touched.
    const bool esta = c.cboEmpresa->count() > 0 && FuncionesVarias::ComboValidarCodigoOpcional(false, c.cboEmpresa)
                      && !empresa.trimmed().isEmpty();
    if (!esta && vaciarSiNoEsta) {
        // The text is emptied here and not left to ClickTodas, because toggled is not emitted when
        // the box is already ticked.
        c.cboEmpresa->setEditText(QString());
        c.chkTodasEmpresas->setChecked(true);
    }
}

void FiltrosControlesSalida::ProponerCabecera(const QString& agencia)
{
    c.cboCabTrafico->setEditText(agencia);
    if (agencia.trimmed().isEmpty() || c.cboCabTrafico->count() == 0
        || !FuncionesVarias::ComboValidarCodigoOpcional(false, c.cboCabTrafico))
        c.cboCabTrafico->setEditText(Placeholder());
    PintarCabecera();
}

void FiltrosControlesSalida::PintarCabecera()
{
    if (!c.cboCabTrafico)
        return;
    // Cyan marks that no head office has been chosen yet; any other text, even an unfinished one,
    // gets white.
    FiltrosControlesSalidaInterno::Fondo(c.cboCabTrafico, c.cboCabTrafico->currentText() == Placeholder()
                                                                 ? QColor(0, 255, 255)
                                                                 : QColor(255, 255, 255));
}

// Only the hours of both moments are kept, so the window widens to full hours: 08:37 to 18:37
// becomes 08:00 to 18:59.
void FiltrosControlesSalida::FijarVentana(const QDateTime& inicio, const QDateTime& fin)
{
    c.txtFechaDesde->SetFecha(inicio.date());
    c.txtHoraDesde->SetFecha(QDate(), QTime(inicio.time().hour(), 0));
    c.txtFechaHasta->SetFecha(fin.date());
    c.txtHoraHasta->SetFecha(QDate(), QTime(fin.time().hour(), 59));
}

QDateTime FiltrosControlesSalida::Desde() const
{
    const QTime hora = c.txtHoraDesde->Vacio() ? QTime(0, 0) : c.txtHoraDesde->Hora();
    return QDateTime(c.txtFechaDesde->Fecha(), hora);
}

QDateTime FiltrosControlesSalida::Hasta() const
{
    // An empty hour means 00:00 here as well, the start of the last day and not its end.
    const QTime hora = c.txtHoraHasta->Vacio() ? QTime(0, 0) : c.txtHoraHasta->Hora();
    return QDateTime(c.txtFechaHasta->Fecha(), hora);
}

bool FiltrosControlesSalida::Validar(bool conCabecera, bool conLimite) const
{
    namespace I = FiltrosControlesSalidaInterno;
    // The placeholder is ordinary text in the combo, so a test for blank alone would let it
    // through as a head office.
    if (conCabecera && c.cboCabTrafico
        && (c.cboCabTrafico->currentText().trimmed().isEmpty() || c.cboCabTrafico->currentText() == Placeholder()))
        return I::Avisar(QStringLiteral("Debe seleccionar una cabecera de tráfico."), c.cboCabTrafico);
    if (c.txtFechaDesde->Vacio())
        return I::Avisar(QStringLiteral("Ingrese una Fecha Desde válida."), c.txtFechaDesde);
    if (c.txtFechaHasta->Vacio())
        return I::Avisar(QStringLiteral("Ingrese una Fecha Hasta válida."), c.txtFechaHasta);
    // Both dates are known to be filled by now, so the moments can be compared. On equal dates the
    // hour must be at fault and takes the focus: 10:00 to 09:00 on one day points at the hour,
    // otherwise at the date.
    if (Desde() > Hasta())
        return I::Avisar(QStringLiteral("Fecha Desde no puede ser mayor a Fecha Hasta."),
                         c.txtFechaDesde->Fecha() == c.txtFechaHasta->Fecha() ? c.txtHoraHasta : c.txtFechaHasta);
    // Only the dates count, not the hours: day 1 to day 4 gives 3 and passes, day 1 to day 5 gives
    // 4 and is refused.
    if (conLimite && c.txtFechaDesde->Fecha().daysTo(c.txtFechaHasta->Fecha()) > 3)
        return I::Avisar(QStringLiteral("El rango de fechas no puede ser mayor a 3 días."), c.txtFechaHasta);
    return true;
}

// Ticking empties the company; unticking with an empty combo proposes the session's company, or
// nothing while there is no application object. An existing text is kept, which lets ElegirEmpresa
// untick the box without losing the company just chosen.
void FiltrosControlesSalida::ClickTodas()
{
    if (c.chkTodasEmpresas->isChecked()) {
        c.cboEmpresa->setEditText(QString());
        return;
    }
    if (c.cboEmpresa->currentText().isEmpty())
        c.cboEmpresa->setEditText(NEEDED1::Aplicacion ? NEEDED1::Aplicacion->Empresa : QString());
    if (c.cboEmpresa->isVisible())
        c.cboEmpresa->setFocus();
}

void FiltrosControlesSalida::ElegirEmpresa()
{
    const bool valida = !c.cboEmpresa->currentText().trimmed().isEmpty()
                        && FuncionesVarias::ComboValidarCodigoOpcional(false, c.cboEmpresa);
    // A valid company unticks "Todas" and any other text ticks it; when that changes the box,
    // ClickTodas runs at once.
    c.chkTodasEmpresas->setChecked(!valida);
}

void FiltrosControlesSalida::SalidaEmpresa()
{
    if (m_reentrada)
        return;
    if (c.cboEmpresa->currentText().trimmed().isEmpty()
        || !FuncionesVarias::ComboValidarCodigoOpcional(m_reentrada, c.cboEmpresa)) {
        // The flag makes a nested focus-loss call return at once while the text is being replaced.
        m_reentrada = true;
        c.cboEmpresa->setEditText(QString());
        m_reentrada = false;
        c.chkTodasEmpresas->setChecked(true);
    }
}

void FiltrosControlesSalida::SalidaCabecera()
{
    if (m_reentrada)
        return;
    const QString texto = c.cboCabTrafico->currentText();
    // The placeholder is no valid code but is a permitted state, so it leaves before the
    // validation.
    if (texto == Placeholder())
        return;
    if (texto.trimmed().isEmpty() || !FuncionesVarias::ComboValidarCodigoOpcional(m_reentrada, c.cboCabTrafico)) {
        m_reentrada = true;
        c.cboCabTrafico->setEditText(Placeholder());
        m_reentrada = false;
    }
    PintarCabecera();
}

#include "moc_FiltrosControlesSalida.cpp"
