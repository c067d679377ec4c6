/*
 * Builds a small print dialog and turns its options into the parameters of a report. The
 * constructor creates, groups and lays out the controls and connects the buttons, then Form_Load
 * sets the starting choices. Imprimir asks Parametros for the choices as a list of strings, hands
 * them to the report control with the headings and the print date, and starts the report. The
 * company and the two dates come in through properties and are read at print time, so the caller
 * has to set them before Aceptar is pressed.
 */
#include "frmGrillaPersonalReporte.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ControlReporte.h"
#include "platform/RelojSistema.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

frmGrillaPersonalReporte::frmGrillaPersonalReporte(QWidget* padre) : Ventana(padre, QStringLiteral("Impresión"))
{
    auto* fraOrden = Control<QGroupBox>("fraOrden", QStringLiteral("Orden"));
    optOrdenPareja = Control<QRadioButton>("optOrdenPareja", QStringLiteral("&Pareja"));
    optOrdenApellido = Control<QRadioButton>("optOrdenApellido", QStringLiteral("Apellido y &Nombre"));
    optOrdenLegajo = Control<QRadioButton>("optOrdenLegajo", QStringLiteral("&Legajo"));
    auto* fraBusqueda = Control<QGroupBox>("fraBusqueda", QStringLiteral("Rango"));
    Option1 = Control<QRadioButton>("Option1", QStringLiteral("&Todos"));
    optBusquedaLegajo = Control<QRadioButton>("optBusquedaLegajo", QStringLiteral("Le&gajo"));
    txtLegajoDesde = Control<QLineEdit>("txtLegajoDesde");
    txtLegajoHasta = Control<QLineEdit>("txtLegajoHasta");
    optBusquedaApellido = Control<QRadioButton>("optBusquedaApellido", QStringLiteral("Apellid&o"));
    txtApellidoDesde = Control<QLineEdit>("txtApellidoDesde");
    txtApellidoHasta = Control<QLineEdit>("txtApellidoHasta");
    // The width is measured on a sample text in the current font plus 12 pixels. It limits nothing
    // the user types; Parametros cuts the length later.
    for (QLineEdit* t : {txtLegajoDesde, txtLegajoHasta})
        t->setMinimumWidth(t->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
    for (QLineEdit* t : {txtApellidoDesde, txtApellidoHasta})
        t->setMinimumWidth(t->fontMetrics().horizontalAdvance(QStringLiteral("GONZÁLEZ FERNÁNDEZ")) + 12);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    // Each frame keeps its own choice.
    auto* orden = new QButtonGroup(fraOrden);
    // A QButtonGroup is exclusive by default, so checking an order leaves the range choice alone
    // and the reverse.
    for (QRadioButton* o : {optOrdenPareja, optOrdenApellido, optOrdenLegajo})
        orden->addButton(o);
    auto* busqueda = new QButtonGroup(fraBusqueda);
    for (QRadioButton* o : {Option1, optBusquedaLegajo, optBusquedaApellido})
        busqueda->addButton(o);

    namespace F = Formulario;
    F::Poner(fraOrden, F::Columna({optOrdenPareja, optOrdenApellido, optOrdenLegajo, F::Estirar()}).Margenes(6));
    F::Poner(fraBusqueda, F::Campos({{F::Control(Option1).Ocupa(5)},
                                     {optBusquedaLegajo, "Desde", txtLegajoDesde, "Hasta", txtLegajoHasta},
                                     {optBusquedaApellido, "Desde", txtApellidoDesde, "Hasta", txtApellidoHasta}})
                              .Margenes(6)
                              .Espaciado(6, 4));
    F::Poner(this, F::Columna({
        F::Fila({fraOrden, F::Control(fraBusqueda).Estira(1)}).Espaciado(6),
        F::Fila({F::Estirar(), cmdAceptar, cmdCancelar}),
    }).Margenes(8).Espaciado(6));

    connect(cmdAceptar, &QPushButton::clicked, this, &frmGrillaPersonalReporte::Imprimir);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    NoSonCambios({this});
}

bool frmGrillaPersonalReporte::Form_Load()
{
    // With these two choices Parametros gives "NULL" for the four bounds and "A" for the order.
    optOrdenApellido->setChecked(true);
    Option1->setChecked(true);
    return true;
}

// The position in the list is the contract: Imprimir copies entry i to procedure parameter i. File
// numbers 100 to 200 ordered by file number give company, from, to, "100", "200", "NULL", "NULL",
// "L".
QStringList frmGrillaPersonalReporte::Parametros() const
{
    // The word NULL goes as plain text for a bound that is not in use, which keeps "no range
    // asked" apart from a box left empty.
    const QString nulo = QStringLiteral("NULL");
    QString legajoDesde = nulo, legajoHasta = nulo, apellidoDesde = nulo, apellidoHasta = nulo;
    // The boxes as typed: an empty box sends an empty value.
    if (optBusquedaApellido->isChecked()) {
        // Surnames are cut to 30 characters and file numbers to 7; longer input is shortened
        // without a message.
        apellidoDesde = txtApellidoDesde->text().left(30);
        apellidoHasta = txtApellidoHasta->text().left(30);
    } else if (optBusquedaLegajo->isChecked()) {
        legajoDesde = txtLegajoDesde->text().left(7);
        legajoHasta = txtLegajoHasta->text().left(7);
    }
    QString orden;
    if (optOrdenApellido->isChecked())
        orden = QStringLiteral("A");
    else if (optOrdenLegajo->isChecked())
        orden = QStringLiteral("L");
    else if (optOrdenPareja->isChecked())
        orden = QStringLiteral("P");
    const QString formato = QStringLiteral("dd/MM/yyyy");
    // The company property holds the combo's full text, and its first three characters are what
    // the procedure gets.
    return {EmpresaSeleccionada.left(3), FechaDesde.toString(formato), FechaHasta.toString(formato),
            legajoDesde, legajoHasta, apellidoDesde, apellidoHasta, orden};
}

// The parameters are worked out again on each call, so a second print follows whatever options
// were changed in between.
void frmGrillaPersonalReporte::Imprimir()
{
    Plataforma::ControlReporte* reporte = FuncionesVarias::ControlReportePrograma();
    NEEDED1::LimpiarReporte(reporte);
    const QStringList parametros = Parametros();
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(QStringLiteral("PersonalDiagramaReporte2.rpt"));
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
    for (int i = 0; i < parametros.size(); ++i)
        reporte->StoredProcParam[i] = parametros.at(i);
    const QString formato = QStringLiteral("dd/MM/yyyy");
    reporte->Formulas[0] = QStringLiteral("FechaDesde = ") + FuncionesVarias::EntreComillas2(FechaDesde.toString(formato));
    reporte->Formulas[1] = QStringLiteral("FechaHasta = ") + FuncionesVarias::EntreComillas2(FechaHasta.toString(formato));
    // The heading shows the full company text, unlike parameter 0, which carries three characters
    // of it.
    reporte->Formulas[2] = QStringLiteral("Empresa = ") + FuncionesVarias::EntreComillas2(EmpresaSeleccionada);
    reporte->Formulas[3] =
        QStringLiteral("fHora = ") + FuncionesVarias::EntreComillas2(RelojSistema::Ahora().toString(QStringLiteral("HH:mm")));
    // Day, month and year come from one reading of the clock, so they belong to the same date even
    // around midnight.
    const QDate hoy = RelojSistema::Hoy();
    reporte->PrintDay = short(hoy.day());
    reporte->PrintMonth = short(hoy.month());
    reporte->PrintYear = short(hoy.year());
    reporte->WindowState = 2;
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    // The action goes last, because the file, parameters, formulas and destination set above have
    // to be in place when the report starts.
    reporte->SetAction(1);
}

ZOLM_VENTANA(frmGrillaPersonalReporte)

#include "moc_frmGrillaPersonalReporte.cpp"
