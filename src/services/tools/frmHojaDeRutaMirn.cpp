/*
 * Prints the route sheet of a service through a Crystal report chosen by model number. The caller
 * sets the service data, ModeloId, Llama and VacioLinea before loading, and Form_Load arranges the
 * window from them. Accepting runs ValidarFormasImpresion and then ImprimirSegunModelo, which
 * takes parameters and formulas from ArmarImpresion and copies them into the report control.
 * Nothing is written to the database here.
 */
#include "frmHojaDeRutaMirn.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "app/ClsAplicacion.h"
#include "platform/ControlReporte.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDoubleSingle.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmHojaDeRutaMirnInterno {

// This model takes the print options as formulas, under names that begin with "f"; the other
// models get only five general ones.
constexpr int kModeloOpciones = 7;

QString Marca(const QCheckBox* casilla) { return casilla->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

// The name already includes its equals sign, and the value is quoted so that the report reads it
// as text. Even numbers and marks go this way, for example fTipo with a quoted 0.
QString Formula(const char* nombre, const QString& valor)
{
    return QLatin1String(nombre) + FuncionesVarias::EntreComillas(valor);
}

} // namespace frmHojaDeRutaMirnInterno
} // namespace

frmHojaDeRutaMirn::frmHojaDeRutaMirn(QWidget* padre)
    : Ventana(padre, QStringLiteral("Hoja de Ruta "))
{
    Opciones.Centrar = false;
    fraServicio = Control<QGroupBox>("fraServicio");
    lblServicio = Control<QLabel>("lblServicio");
    lblFecha = Control<QLabel>("lblFecha");
    lblEmpresa = Control<QLabel>("lblEmpresa");
    for (QLabel* dato : {lblServicio, lblFecha, lblEmpresa}) {
        QFont negrita = dato->font();
        negrita.setBold(true);
        dato->setFont(negrita);
    }
    fraImpresion = Control<QGroupBox>("fraImpresion", QStringLiteral("Imprimir"));
    chkOrdenAsientos = Control<QCheckBox>("chkOrdenAsientos", QStringLiteral("Ordenado por Asientos"));
    chkOrdenParada = Control<QCheckBox>("chkOrdenParada", QStringLiteral("Ordenado por Paradas"));
    chkRendicionGastos = Control<QCheckBox>("chkRendicionGastos", QStringLiteral("Rendición de Gastos"));
    // Set before the toggled signal is connected below, so this first tick does not run the
    // handler; the advance starts visible, which agrees with it.
    for (QCheckBox* casilla : {chkOrdenAsientos, chkOrdenParada, chkRendicionGastos})
        casilla->setChecked(true);
    lblAnticipo = Control<QLabel>("lblAnticipo", QStringLiteral("Anticipo $"));
    fpImporte = Control<fpDoubleSingle>("fpImporte");
    fpImporte->setMaximumWidth(120);
    fraImprimirVacioL = Control<QGroupBox>("fraImprimirVacioL", QStringLiteral("Imprimir"));
    auto* lblVacioLinea = Control<QLabel>("lblVacioLinea", QStringLiteral("Hoja de Ruta Vacíos de Línea"));
    QFont titulo = lblVacioLinea->font();
    titulo.setBold(true);
    titulo.setPointSizeF(titulo.pointSizeF() * 1.3);
    lblVacioLinea->setFont(titulo);
    lblVacioLinea->setAlignment(Qt::AlignCenter);
    fraImprimirVacioL->hide();

    SSFrame3 = Control<QWidget>("SSFrame3");
    B_Aceptar = Control<QPushButton>("B_Aceptar", QStringLiteral("&Aceptar"));
    B_Aceptar->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    B_Cancelar = Control<QPushButton>("B_Cancelar", QStringLiteral("&Cancelar"));
    B_Cancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    for (QPushButton* boton : {B_Aceptar, B_Cancelar})
        boton->setIconSize(QSize(24, 24));
    panFondo = Control<QWidget>("panFondo");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    F::Poner(fraServicio, F::Campos({{"Servicio", lblServicio}, {"Fecha", lblFecha}, {"Empresa", lblEmpresa}}));
    F::Poner(fraImpresion, F::Columna({chkOrdenAsientos, chkOrdenParada, chkRendicionGastos,
                                       F::Fila({lblAnticipo, fpImporte, F::Estirar()})}));
    F::Poner(fraImprimirVacioL, F::Columna({F::Estirar(), lblVacioLinea, F::Estirar()}));
    F::Poner(SSFrame3, F::Botones({}, {B_Aceptar, B_Cancelar}));
    F::Poner(panFondo, F::Botones({}, {cmdAceptar, cmdCancelar}));
    F::Poner(this, F::Columna({fraServicio, fraImpresion, fraImprimirVacioL, SSFrame3, panFondo}));
    // A twip is 1/1440 of an inch, so 4800 are 3 1/3 inches, or 320 pixels at 96 dpi. The height
    // comes from the layout, so the controls must be placed before this line.
    resize(FuncionesVarias::TwipsAPixeles(4800, this, Qt::Horizontal), sizeHint().height());

    // The advance only makes sense with the expenses report, so its label and amount follow that
    // box. Hiding the amount does not clear it.
    connect(chkRendicionGastos, &QCheckBox::toggled, this, [this](bool marcada) {
        lblAnticipo->setVisible(marcada);
        fpImporte->setVisible(marcada);
    });
    // Both button pairs do the same work; Form_Load leaves just one of them visible.
    for (QPushButton* aceptar : {B_Aceptar, cmdAceptar})
        connect(aceptar, &QPushButton::clicked, this, [this] {
            if (ValidarFormasImpresion())
                ImprimirSegunModelo();
        });
    for (QPushButton* cancelar : {B_Cancelar, cmdCancelar})
        connect(cancelar, &QPushButton::clicked, this, &QWidget::close);
    NoSonCambios({this});
}

bool frmHojaDeRutaMirn::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    NEEDED1::ConfigurarDecimal(fpImporte);
    fpImporte->SetRango(-9000000000.0, 9000000000.0);
    // The comparison is exact, so any other text, or none, shows the second pair of buttons.
    const bool trafico = Llama == QLatin1String("Trafico");
    SSFrame3->setVisible(trafico);
    panFondo->setVisible(!trafico);
    // For an empty line run the options are hidden, so they are fixed here: seats on, stops and
    // expenses off. One box must stay ticked, or ValidarFormasImpresion would refuse the print
    // with no visible way to correct it. Unticking the expenses also hides the advance, through
    // the toggled handler.
    if (VacioLinea) {
        chkOrdenAsientos->setChecked(true);
        chkOrdenParada->setChecked(false);
        chkRendicionGastos->setChecked(false);
        fraImpresion->hide();
        fraImprimirVacioL->show();
    } else {
        fraImprimirVacioL->hide();
        fraImpresion->show();
    }
    lblServicio->setText(Servicio);
    lblFecha->setText(Fecha);
    // The label shows the first three characters, the same part that is sent as the first report
    // parameter.
    lblEmpresa->setText(Empresa.left(3));
    return true;
}

void frmHojaDeRutaMirn::closeEvent(QCloseEvent* evento)
{
    // Drops the reference to the report control before the base class handles the close; a later
    // print would fall back on the program's own control.
    m_crystal = nullptr;
    Ventana::closeEvent(evento);
}

// A model without a report of its own gives an empty name. A new model needs its case here, and
// ArmarImpresion must send the formula names that its report declares.
QString frmHojaDeRutaMirn::ArchivoDeModelo(int modelo)
{
    switch (modelo) {
    case 3:
        return QStringLiteral("HojaRutaGenericaJTN.rpt");
    case 7:
        return QStringLiteral("HojaRutaMirn.rpt");
    case 39:
        return QStringLiteral("HojaRutaGenericaMultiConductoresW2.rpt");
    case 40:
        return QStringLiteral("HojaDeRutaMultiConductoresW2.rpt");
    default:
        return QString();
    }
}

bool frmHojaDeRutaMirn::ValidarFormasImpresion()
{
    if (chkOrdenAsientos->isChecked() || chkOrdenParada->isChecked() || chkRendicionGastos->isChecked())
        return true;
    FuncionesVarias::MostrarMensaje(QStringLiteral("No seleccionó ninguna forma para Imprimir"), vb::vbCritical);
    return false;
}

// Collects everything the report needs without touching the report control, so the values can be
// examined without printing. Parameters and formulas are copied by position, which makes their
// order part of the contract with the report.
frmHojaDeRutaMirn::Impresion frmHojaDeRutaMirn::ArmarImpresion() const
{
    namespace I = frmHojaDeRutaMirnInterno;
    const QString asientos = I::Marca(chkOrdenAsientos);
    const QString paradas = I::Marca(chkOrdenParada);
    const QString gastos = I::Marca(chkRendicionGastos);
    const QString tipo = QStringLiteral("0");
    const QDateTime salida = QDateTime::fromString(Fecha.trimmed(), QStringLiteral("dd/MM/yyyy HH:mm"));
    // When the text does not fit the format exactly, date and time are cut out by position. With
    // seconds added, as in "dd/mm/yyyy 08:30:00", parsing fails, but the first 10 characters still
    // give the date and the 5 from index 11 give "08:30".
    const QString fecha = salida.isValid() ? salida.toString(QStringLiteral("dd/MM/yyyy")) : Fecha.trimmed().left(10);
    const QString hora = salida.isValid() ? salida.toString(QStringLiteral("HH:mm")) : Fecha.trimmed().mid(11, 5);
    const QString usuario = Aplicacion()->Usuario;
    Impresion impresion;
    // Company and service are shortened to 3 and 4 characters here, while the formulas below carry
    // them whole. The departure goes as it was received, not as parsed.
    impresion.Parametros = {Empresa.left(3), Servicio.left(4), Fecha, asientos, paradas, gastos, tipo};
    if (ModeloId == I::kModeloOpciones) {
        impresion.Formulas = {I::Formula("fUsuario = ", usuario),
                              I::Formula("fEmpresa =  ", Empresa),
                              I::Formula("fServicio = ", Servicio),
                              I::Formula("fFechaSalida = ", fecha),
                              I::Formula("fHoraSalida = ", hora),
                              I::Formula("fOrdenaButacas = ", asientos),
                              I::Formula("fOrdenaParadas = ", paradas),
                              I::Formula("fRendicionGastos = ", gastos),
                              I::Formula("fTipo = ", tipo),
                              I::Formula("fAnticipo = ", fpImporte->Value())};
    } else {
        impresion.Formulas = {I::Formula("Usuario = ", usuario), I::Formula("Empresa =  ", Empresa),
                              I::Formula("Servicio = ", Servicio), I::Formula("FechaSalida = ", fecha),
                              I::Formula("HoraSalida = ", hora)};
    }
    // Added after the model's own list, whichever model it is, so the positions of the other
    // formulas do not move.
    if (VacioLinea)
        impresion.Formulas << I::Formula("fVacioLinea = ", QStringLiteral("1"));
    return impresion;
}

void frmHojaDeRutaMirn::ImprimirSegunModelo()
{
    auto* control = qobject_cast<Plataforma::ControlReporte*>(m_crystal.data());
    // Uses the control assigned to this window if it still exists and is of the right type;
    // otherwise the one shared by the program.
    if (!control)
        control = FuncionesVarias::ControlReportePrograma();
    const Impresion impresion = ArmarImpresion();
    // Clearing has to come before the assignments. The control may have served another report, and
    // a model with five formulas writes only indexes 0 to 4, so older entries from 5 on would
    // otherwise remain.
    NEEDED1::LimpiarReporte(control);
    control->ReportFileName = FuncionesVarias::ArchivoReporte(ArchivoDeModelo(ModeloId));
    FuncionesVarias::ReporteAsignarBaseDatos(control, true, QString());
    for (int i = 0; i < impresion.Parametros.size(); ++i)
        control->StoredProcParam[i] = impresion.Parametros[i];
    for (int i = 0; i < impresion.Formulas.size(); ++i)
        control->Formulas[i] = impresion.Formulas[i];
    // The print date is taken from RelojSistema and is today's, independent of the departure date.
    const QDate hoy = RelojSistema::Hoy();
    control->PrintDay = short(hoy.day());
    control->PrintMonth = short(hoy.month());
    control->PrintYear = short(hoy.year());
    control->Destination = Plataforma::ControlReporte::crptToWindow;
    control->WindowState = 2;
    // This starts the report with the properties set above, so it must stay last.
    control->SetAction(1);
}

ZOLM_VENTANA(frmHojaDeRutaMirn)

#include "moc_frmHojaDeRutaMirn.cpp"
