/*
 * Shows one voucher read-only, in tabs for its items, services, differences from the proposed
 * values, settlements and compensations, and prints a chosen settlement. The constructor builds
 * the controls and locks them. Form_Load then makes two server calls, one for the reprint switches
 * and one for the voucher, whose result sets have to be taken in the order they arrive.
 * LeerReintegro and LeerPropuestos copy the current row into the fields, and FormatearGrillas and
 * Distribuir adapt the window to the kind of voucher through m_guardia. Empresa, Reintegro and
 * LlamadoTrafico must be set before Form_Load runs.
 */
#include "frmReintegrosConsulta.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

#include "GrillaVales.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/fpCurrency.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmReintegrosConsultaInterno {

// These names are joined into control names and into field names of the answer, so a change in
// spelling breaks both. "Cena" gives the controls fpCenaCant, fpValorCena, chkBloqueaCena and
// fpCenaTotal and the fields CenaCant, ValorCena, BloqueaCena and CenaTotal. The labels below
// follow the same order. Position 5 has an amount and nothing else, and position 6 reads fields
// with names of its own.
const char* const kRenglones[] = {"Desayuno", "Almuerzo", "Merienda", "Cena", "Cama", "MontoFijoPlantilla", "Servicio"};
const char* const kEtiquetas[] = {"Desayuno", "Almuerzo", "Merienda", "Cena", "Cama", "Monto Fijo Plantilla", "Servicio"};

// Trimmed, so that a flag padded with blanks still equals "1" in the comparisons.
QString Campo(ClsAplicacion& app, const QString& nombre) { return app.Campo(nombre).trimmed(); }

// The amount passes from Importe to the control in the same unit, with no floating-point step that
// could round it.
void Monto(fpCurrency* f, const QString& texto) { f->SetDiezmilesimos(Importe::LeerO(texto).Diezmilesimos()); }

// Sets the background in both cases, yellow when the values differ and white when they agree, so a
// second call also clears an old mark.
void Resaltar(QWidget* w, bool distinto)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, distinto ? QColor(255, 255, 0) : QColor(255, 255, 255));
    w->setPalette(p);
}

} // namespace frmReintegrosConsultaInterno
} // namespace

frmReintegrosConsulta::frmReintegrosConsulta(QWidget* padre) : Ventana(padre, QStringLiteral("Consulta de Reintegro"))
{
    namespace I = frmReintegrosConsultaInterno;
    namespace F = Formulario;
    auto* fraCabecera = Control<QGroupBox>("fraCabecera");
    lblReintegro = Control<QLabel>("lblReintegro");
    lblAsignado = Control<QLabel>("lblAsignado");
    lblFechaAlta = Control<QLabel>("lblFechaAlta");
    lblUsuarioAlta = Control<QLabel>("lblUsuarioAlta");
    tabConsulta = Control<QTabWidget>("tabConsulta");

    auto* pagConceptos = new QWidget;
    auto* items = new QGridLayout;
    items->addWidget(new QLabel(QStringLiteral("Cantidad")), 0, 1);
    items->addWidget(new QLabel(QStringLiteral("Valor Unit.")), 0, 2);
    items->addWidget(new QLabel(QStringLiteral("Importe")), 0, 3);
    items->addWidget(new QLabel(QStringLiteral("Bloq.")), 0, 4);
    // Item i sits on grid row i + 1, because row 0 holds the headings. The fixed amount at i = 5
    // gets no quantity, unit value or lock, so code that walks these pointers has to test them, as
    // Distribuir does, or leave that item out.
    for (int i = 0; i < 7; ++i) {
        Renglon& r = Conceptos[i];
        const QByteArray base = I::kRenglones[i];
        r.Etiqueta = Control<QLabel>(("lbl" + base).constData(), QString::fromUtf8(I::kEtiquetas[i]));
        items->addWidget(r.Etiqueta, i + 1, 0);
        if (i != 5) {
            r.Cantidad = Control<fpLongInteger>(("fp" + base + "Cant").constData());
            r.Unitario = Control<fpCurrency>(("fpValor" + base).constData());
            r.Bloqueo = Control<QCheckBox>(("chkBloquea" + base).constData());
            items->addWidget(r.Cantidad, i + 1, 1);
            items->addWidget(r.Unitario, i + 1, 2);
            items->addWidget(r.Bloqueo, i + 1, 4);
        }
        r.Importe = Control<fpCurrency>(("fp" + base + "Total").constData());
        items->addWidget(r.Importe, i + 1, 3);
    }
    Conceptos[6].Bloqueo->setText(QString());
    txtOtrosDesc = Control<QTextEdit>("txtOtrosDesc");
    txtOtrosDesc->setReadOnly(true);
    txtOtrosDesc->setMaximumHeight(60);
    fpOtrosTotal = Control<fpCurrency>("fpOtrosTotal");
    chkOtrosARendir = Control<QCheckBox>("chkOtrosARendir", QStringLiteral("A rendir"));
    fpAutorizado = Control<fpCurrency>("fpAutorizado");
    fpNoAutorizado = Control<fpCurrency>("fpNoAutorizado");
    fpCompensado = Control<fpCurrency>("fpCompensado");
    fpTotal = Control<fpCurrency>("fpTotal");
    fraModoCalculo = Control<QGroupBox>("fraModoCalculo", QStringLiteral("Modo de cálculo"));
    optPorServicio = Control<QRadioButton>("optPorServicio", QStringLiteral("Por servicio (plantillas)"));
    optPorHorarios = Control<QRadioButton>("optPorHorarios", QStringLiteral("Por horarios"));
    fraImpreso = Control<QGroupBox>("fraImpreso");
    chkImpreso = Control<QCheckBox>("chkImpreso", QStringLiteral("Impreso"));
    lblImpresoFecha = Control<QLabel>("lblImpresoFecha");
    lblImpresoUsuario = Control<QLabel>("lblImpresoUsuario");
    lblReimpresion = Control<QLabel>("lblReimpresion");
    fraCobrado = Control<QGroupBox>("fraCobrado");
    chkCobrado = Control<QCheckBox>("chkCobrado", QStringLiteral("Cobrado"));
    lblPagadoFecha = Control<QLabel>("lblPagadoFecha");
    lblPagadoUsuario = Control<QLabel>("lblPagadoUsuario");
    lblPagadoAgencia = Control<QLabel>("lblPagadoAgencia");
    fraAnulado = Control<QGroupBox>("fraAnulado");
    chkAnulado = Control<QCheckBox>("chkAnulado", QStringLiteral("Anulado"));
    lblAnuladoFecha = Control<QLabel>("lblAnuladoFecha");
    lblAnuladoUsuario = Control<QLabel>("lblAnuladoUsuario");
    for (QCheckBox* k : {chkImpreso, chkCobrado, chkAnulado, chkOtrosARendir})
        k->setEnabled(false);
    F::Poner(fraModoCalculo, F::Columna({optPorServicio, optPorHorarios}));
    F::Poner(fraImpreso, F::Campos({{chkImpreso}, {"Impreso Fecha:", lblImpresoFecha}, {"Impreso Usuario:", lblImpresoUsuario},
                                    {"Reimpresión:", lblReimpresion}}));
    F::Poner(fraCobrado, F::Campos({{chkCobrado}, {"Pagado Fecha:", lblPagadoFecha}, {"Pagado Usuario:", lblPagadoUsuario},
                                    {"Pagado Agencia:", lblPagadoAgencia}}));
    F::Poner(fraAnulado, F::Campos({{chkAnulado}, {"Anulado Fecha:", lblAnuladoFecha}, {"Anulado Usuario:", lblAnuladoUsuario}}));
    auto* contenedorItems = new QWidget;
    contenedorItems->setLayout(items);
    F::Poner(pagConceptos,
             F::Columna({F::Fila({F::Control(contenedorItems).Estira(1),
                                  F::Columna({F::Campos({{"Otros", F::Control(txtOtrosDesc).Ocupa(2)},
                                                         {"", fpOtrosTotal, chkOtrosARendir},
                                                         {"Autorizado +", fpAutorizado},
                                                         {"No Autorizado +", fpNoAutorizado},
                                                         {"M. Compensado -", fpCompensado},
                                                         {"Total", fpTotal}})})}),
                         F::Fila({F::Columna({fraImpreso, fraModoCalculo}), F::Columna({fraCobrado, fraAnulado})})}));
    // The order of the addTab calls fixes the tab numbers: items 0, services 1, differences 2,
    // settlements 3, compensations 4. The Tab constants used to hide, rename and recognise tabs
    // must agree with it, so a tab put in between shifts those after it.
    tabConsulta->addTab(pagConceptos, QStringLiteral("Conceptos"));

    grdServicios = Control<vaSpread>("grdServicios");
    grdServicios->SetMaxRows(0);
    grdServicios->SetMaxCols(0);
    tabConsulta->addTab(grdServicios, QStringLiteral("Servicios"));

    auto* pagDiferencias = new QWidget;
    auto* propuestos = new QGridLayout(pagDiferencias);
    propuestos->addWidget(new QLabel(QStringLiteral("Valores propuestos originalmente")), 0, 0, 1, 4);
    // Stops before position 6: the service item has no proposed value to compare with.
    for (int i = 0; i < 6; ++i) {
        Renglon& r = Propuestos[i];
        // The names end in P to stay apart from those of the first tab: "Cena" gives
        // fpCenaCantidadP, chkCenaBloqueoP and fpCenaTotalP.
        const QByteArray base = I::kRenglones[i];
        propuestos->addWidget(new QLabel(QString::fromUtf8(I::kEtiquetas[i])), i + 1, 0);
        if (i != 5) {
            // The frame around the lock is itself the mark of a difference; LeerPropuestos shows
            // or removes it for each item.
            r.Cantidad = Control<fpLongInteger>(("fp" + base + "CantidadP").constData());
            r.Marca = Control<QFrame>(("fraMarca" + base).constData());
            r.Marca->setFrameShape(QFrame::Box);
            r.Marca->setLineWidth(2);
            r.Bloqueo = Control<QCheckBox>(("chk" + base + "BloqueoP").constData());
            F::Poner(r.Marca, F::Fila({r.Bloqueo}));
            propuestos->addWidget(r.Cantidad, i + 1, 1);
            propuestos->addWidget(r.Marca, i + 1, 3);
        }
        r.Importe = Control<fpCurrency>(("fp" + base + "TotalP").constData());
        propuestos->addWidget(r.Importe, i + 1, 2);
    }
    // The heading takes row 0 and the items rows 1 to 6, so the empty row 7 takes the spare height
    // and keeps them together at the top.
    propuestos->setRowStretch(7, 1);
    tabConsulta->addTab(pagDiferencias, QStringLiteral("Diferencias"));

    grdRendiciones = Control<vaSpread>("grdRendiciones");
    grdRendiciones->SetMaxRows(0);
    grdRendiciones->SetMaxCols(0);
    tabConsulta->addTab(grdRendiciones, QStringLiteral("Rendiciones"));

    auto* pagCompensaciones = new QWidget;
    grdCompensaciones = Control<vaSpread>("grdCompensaciones");
    grdCompensaciones->SetMaxRows(0);
    grdCompensaciones->SetMaxCols(0);
    lblTotalCompensado = Control<QLabel>("lblTotalCompensado", QStringLiteral("$0.00"));
    F::Poner(pagCompensaciones,
             F::Columna({F::Control(grdCompensaciones).Estira(1), F::Fila({F::Estirar(), "Total Monto Compensado: ", lblTotalCompensado})}));
    tabConsulta->addTab(pagCompensaciones, QStringLiteral("Compensaciones"));

    fraBotonesTrafico = Control<QGroupBox>("fraBotonesTrafico");
    fraBotones = Control<QWidget>("fraBotones");
    cmdImprimirTrafico = Control<QPushButton>("cmdImprimirTrafico", QStringLiteral("&Imp. Rendición"));
    cmdVolverTrafico = Control<QPushButton>("cmdVolverTrafico", QStringLiteral("&Volver"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir Rendición"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    F::Poner(fraBotonesTrafico, F::Columna({cmdImprimirTrafico, cmdVolverTrafico, F::Estirar()}));
    F::Poner(fraBotones, F::Botones({}, {cmdImprimir, cmdVolver}));
    F::Poner(fraCabecera, F::Campos({{"Reintegro Nro.", lblReintegro, "Asignado a", F::Control(lblAsignado).Estira(1)},
                                     {"Fecha Alta", lblFechaAlta, "Usuario Alta", lblUsuarioAlta}}));
    F::Poner(this, F::Columna({F::Fila({F::Columna({fraCabecera, F::Control(tabConsulta).Estira(1)}), fraBotonesTrafico}), fraBotones}));
    resize(980, 640);

    // These sweeps find the controls that exist by now, so they have to stay after the last one is
    // built. A field created further down would be left open to typing.
    for (fpCurrency* f : findChildren<fpCurrency*>())
        f->setReadOnly(true);
    for (fpLongInteger* f : findChildren<fpLongInteger*>())
        f->setReadOnly(true);
    for (QCheckBox* k : findChildren<QCheckBox*>())
        k->setEnabled(false);
    for (QRadioButton* o : {optPorServicio, optPorHorarios})
        o->setEnabled(false);
    // Both print buttons run the same method; Form_Load shows the group of one or the other.
    for (QPushButton* b : {cmdImprimirTrafico, cmdImprimir})
        connect(b, &QPushButton::clicked, this, &frmReintegrosConsulta::ImprimirRendicion);
    for (QPushButton* b : {cmdVolverTrafico, cmdVolver})
        connect(b, &QPushButton::clicked, this, &QWidget::close);
    // Connected after the tabs are in, since adding the first one already changes the current tab.
    // Form_Load calls CambioPestana itself to set the opening state.
    connect(tabConsulta, &QTabWidget::currentChanged, this, &frmReintegrosConsulta::CambioPestana);
    // A voucher looked at: nothing here is saved.
    NoSonCambios({this});
}

// Loads everything the window shows. The switches are read and their call emptied before the
// voucher is asked for, because both go through the same application object and its current
// result.
bool frmReintegrosConsulta::Form_Load()
{
    namespace I = frmReintegrosConsultaInterno;
    // The two button groups exclude each other: a call from traffic shows the one at the side, any
    // other call the one at the bottom.
    fraBotones->setVisible(!LlamadoTrafico);
    fraBotonesTrafico->setVisible(LlamadoTrafico);
    ClsAplicacion& app = *Aplicacion();
    bool switches[3] = {false, false, false};
    bool leida = app.ConsultarSQLMR(false, Llamada(QStringLiteral("frmReintegrosConsulta_Design")).Texto(app.Usuario), false);
    // The answer is three result sets, each with a switch in its first column. The first is read
    // by the call above the loop, the others when their turn comes. A set that is missing or
    // cannot be read leaves its switch off.
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            leida = app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
        switches[i] = leida && app.Campo(1).trimmed().toDouble() != 0;
    }
    while (app.HayMasResultados())
        ;
    AdministracionReimprimir = switches[0];
    TraficoReimprimir = switches[1];
    VentasReimprimir = switches[2];
    const QString modulo = app.Modulo;
    // Modules "1", "2" and "3" take switches 0, 1 and 2, so module "2" may print when the second
    // one is on. Any other module gives -1 and leaves the buttons as they were.
    const int indice = modulo == QLatin1String("1") ? 0 : modulo == QLatin1String("2") ? 1 : modulo == QLatin1String("3") ? 2 : -1;
    if (indice >= 0)
        for (QPushButton* b : {cmdImprimirTrafico, cmdImprimir})
            b->setEnabled(switches[indice]);
    QApplication::beep();
    for (fpCurrency* f : findChildren<fpCurrency*>())
        NEEDED1::ConfigurarMoneda(f);
    for (fpLongInteger* f : findChildren<fpLongInteger*>())
        FuncionesVarias::ConfigurarEntero(f);
    QPalette rojo = fpCompensado->palette();
    rojo.setColor(QPalette::Base, QColor(255, 192, 192));
    fpCompensado->setPalette(rojo);

    // The result sets come as voucher, services, closing flag, proposed values, settlements and
    // compensations. Each read below takes the next one waiting, so they cannot be reordered, and
    // LeerReintegro must finish while its row is still the current one.
    if (app.ConsultarSQLMR(false, Llamada(QStringLiteral("Personal_Reintegros_Consulta2")).Texto(Empresa).Texto(Reintegro), false)
        && app.cantidad() > 0)
        LeerReintegro();
    if (app.HayMasResultados())
        app.CargarSQLMR(grdServicios, false, true, Sentencia::Pendiente(), false);
    if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        m_cierraVuelta = I::Campo(app, QStringLiteral("CierraVueltaAjuste")) == QLatin1String("1");
    // Proposed values are compared with the items on the first tab, so this set is used after
    // LeerReintegro has filled them.
    const bool propuestos = app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    const int filasPropuestas = propuestos ? app.cantidad() : 0;
    // With no proposed row there is nothing to compare and the tab is hidden. The fields are
    // filled from a single row.
    tabConsulta->setTabVisible(TabDiferencias, filasPropuestas > 0);
    if (filasPropuestas == 1)
        LeerPropuestos();
    if (app.HayMasResultados())
        app.CargarSQLMR(grdRendiciones, false, true, Sentencia::Pendiente(), false);
    tabConsulta->setTabVisible(TabRendiciones, grdRendiciones->MaxRows() > 0);
    if (app.HayMasResultados())
        app.CargarSQLMR(grdCompensaciones, false, true, Sentencia::Pendiente(), false);
    tabConsulta->setTabVisible(TabCompensaciones, grdCompensaciones->MaxRows() > 0);
    while (app.HayMasResultados())
        ;
    // Runs when the grids are loaded and m_guardia and m_cierraVuelta are known, since columns,
    // widths and colours depend on them.
    FormatearGrillas();
    Distribuir();
    // Compensations: their amounts, from the fourth column, add up.
    m_compensado = Importe();
    // With no compensations the loop does not run, and the label keeps the "$0.00" it was built
    // with.
    for (int f = 1; f <= grdCompensaciones->MaxRows(); ++f) {
        m_compensado += GrillaVales::Monto(grdCompensaciones, 4, f);
        lblTotalCompensado->setText(m_compensado.Mostrado(2, true));
        fpCompensado->SetDiezmilesimos(m_compensado.Diezmilesimos());
    }
    // The compensated amount is added to the authorised one and taken off again in the total, so
    // the figures agree with the signs on their labels. With 1000 authorised, 50 not authorised
    // and 200 compensated, the window shows 1200 + 50 - 200 = 1050. The addition must happen once
    // per load, as it starts from the field's own value.
    const Importe autorizado = fpAutorizado->Monto() + m_compensado;
    fpAutorizado->SetDiezmilesimos(autorizado.Diezmilesimos());
    fpTotal->SetDiezmilesimos((autorizado + fpNoAutorizado->Monto() - m_compensado).Diezmilesimos());
    CambioPestana(tabConsulta->currentIndex());
    return true;
}

// Copies the voucher row into the header and the first tab. It reads whatever row is current in
// the application object, so no other query may come between the voucher's and this.
void frmReintegrosConsulta::LeerReintegro()
{
    namespace I = frmReintegrosConsultaInterno;
    ClsAplicacion& app = *Aplicacion();
    const auto campo = [&app](const QString& n) { return I::Campo(app, n); };
    lblReintegro->setText(Reintegro);
    lblAsignado->setText(campo(QStringLiteral("EmpresaLegajo")) + u' ' + campo(QStringLiteral("Legajo")) + QStringLiteral(" - ")
                         + campo(QStringLiteral("Nombre")));
    lblFechaAlta->setText(campo(QStringLiteral("AltaFecha")));
    lblUsuarioAlta->setText(campo(QStringLiteral("AltaUsuario")));
    // Type "GU" marks a guard duty voucher. FormatearGrillas and Distribuir read this flag later
    // to choose columns and hide items.
    m_guardia = campo(QStringLiteral("Tipo")) == QLatin1String("GU");
    // The first five items share one naming pattern. The fixed amount and the service are read
    // after the loop, from fields named differently.
    for (int i = 0; i < 5; ++i) {
        const QString base = QString::fromUtf8(I::kRenglones[i]);
        Renglon& r = Conceptos[i];
        r.Cantidad->SetValor(campo(base + QStringLiteral("Cant")).toInt());
        I::Monto(r.Unitario, campo(QStringLiteral("Valor") + base));
        I::Monto(r.Importe, campo(base + QStringLiteral("Total")));
        r.Bloqueo->setChecked(campo(QStringLiteral("Bloquea") + base) == QLatin1String("1"));
    }
    I::Monto(Conceptos[5].Importe, campo(QStringLiteral("MontoFijoPlantilla")));
    Conceptos[6].Cantidad->SetValor(campo(QStringLiteral("CobraServicioCant")).toInt());
    I::Monto(Conceptos[6].Unitario, campo(QStringLiteral("CobraServicioUni")));
    I::Monto(Conceptos[6].Importe, campo(QStringLiteral("CobraServicioTotal")));
    Conceptos[6].Bloqueo->setChecked(campo(QStringLiteral("CobraServicio")) == QLatin1String("1"));
    // Read without trimming, so the free text shows with its own blanks and line breaks.
    txtOtrosDesc->setPlainText(app.Campo(QStringLiteral("OtrosDesc")));
    I::Monto(fpOtrosTotal, campo(QStringLiteral("OtrosTotal")));
    chkOtrosARendir->setChecked(campo(QStringLiteral("OtrosARendir")) == QLatin1String("1"));
    I::Monto(fpAutorizado, campo(QStringLiteral("TotalAutorizado")));
    I::Monto(fpNoAutorizado, campo(QStringLiteral("TotalNoAutorizado")));
    (campo(QStringLiteral("ModoCalculo")) == QLatin1String("S") ? optPorServicio : optPorHorarios)->setChecked(true);
    chkImpreso->setChecked(campo(QStringLiteral("Impreso")) == QLatin1String("1"));
    if (chkImpreso->isChecked()) {
        lblImpresoFecha->setText(campo(QStringLiteral("ImpresoFecha")));
        lblImpresoUsuario->setText(campo(QStringLiteral("ImpresoUsuario")));
        // An empty or zero count leaves the label blank; from 1 upwards the number is shown.
        if (campo(QStringLiteral("Reimpresion")).toDouble() > 0)
            lblReimpresion->setText(campo(QStringLiteral("Reimpresion")));
    }
    chkCobrado->setChecked(campo(QStringLiteral("Cobrado")) == QLatin1String("1"));
    // Date, user and agency are filled in only for a paid voucher; otherwise the labels stay
    // empty.
    if (chkCobrado->isChecked()) {
        lblPagadoFecha->setText(campo(QStringLiteral("PagadoFecha")));
        lblPagadoUsuario->setText(campo(QStringLiteral("PagadoUsuario")));
        lblPagadoAgencia->setText(campo(QStringLiteral("PagadoAgencia")));
    }
    chkAnulado->setChecked(campo(QStringLiteral("Anulado")) == QLatin1String("1"));
    if (chkAnulado->isChecked()) {
        lblAnuladoFecha->setText(campo(QStringLiteral("AnuladoFecha")));
        lblAnuladoUsuario->setText(campo(QStringLiteral("AnuladoUsuario")));
    }
}

// Fills the proposed values and marks those that differ from the current ones. Conceptos must
// already hold the voucher, or the comparison would be against empty fields.
void frmReintegrosConsulta::LeerPropuestos()
{
    namespace I = frmReintegrosConsultaInterno;
    ClsAplicacion& app = *Aplicacion();
    for (int i = 0; i < 6; ++i) {
        Renglon& p = Propuestos[i];
        const Renglon& actual = Conceptos[i];
        const QString base = QString::fromUtf8(I::kRenglones[i]);
        // The fixed amount has no quantity or lock to read or compare, so only its total is taken,
        // from a field outside the naming pattern.
        if (i == 5) {
            I::Monto(p.Importe, I::Campo(app, QStringLiteral("MontoFijoTotal")));
        } else {
            p.Cantidad->SetValor(I::Campo(app, base + QStringLiteral("Cantidad")).toInt());
            I::Monto(p.Importe, I::Campo(app, base + QStringLiteral("Total")));
            p.Bloqueo->setChecked(I::Campo(app, base + QStringLiteral("Bloqueo")) == QLatin1String("1"));
            // A proposed quantity of 2 against a current 3 turns yellow; 3 against 3 stays white.
            I::Resaltar(p.Cantidad, p.Cantidad->Valor() != actual.Cantidad->Valor());
            // The box appears when one lock is ticked and the other is not, whichever of the two
            // it is.
            p.Marca->setFrameShape(p.Bloqueo->isChecked() != actual.Bloqueo->isChecked() ? QFrame::Box : QFrame::NoFrame);
        }
        I::Resaltar(p.Importe, p.Importe->Monto() != actual.Importe->Monto());
    }
}

// Finds the columns by header, because they vary with the query. A header that is not there gives
// -1 and its step is skipped. Ranges of cells are touched only when the grid has rows.
void frmReintegrosConsulta::FormatearGrillas()
{
    vaSpread* s = grdServicios;
    const auto col = [](const vaSpread* g, const char* h) { return GrillaVales::Columna(g, h); };
    const int filas = s->MaxRows();
    if (m_guardia) {
        const QList<QPair<const char*, double>> anchos = {{"Codigo", 6}, {"Descripcion", 28}, {"Desde", 12}, {"Hasta", 12},
                                                         {"AltaUsuario", 8}, {"AltaFecha", 12}, {"Anulado", 7}, {"O.Trf.", 4},
                                                         {"Emp", 4}};
        // The listed width is a minimum: a column already wider keeps its width.
        for (const auto& [nombre, ancho] : anchos)
            if (const int k = col(s, nombre); k > 0)
                s->SetColWidth(k, std::max(s->ColWidth(k), ancho));
        for (const char* nombre : {"Codigo", "Desde", "Hasta", "AltaUsuario", "AltaFecha", "O.Trf.", "Emp"})
            if (const int k = col(s, nombre); k > 0 && filas > 0)
                s->Celdas(k, 1, k, filas).SetTypeHAlign(AlineacionH::Centro);
    } else if (filas > 0) {
        const int ir = col(s, "IR"), fr = col(s, "FR");
        // Shades from "IR" to "FR" with what lies between. If "FR" is missing its -1 is below any
        // valid "IR", so the one comparison also covers that case.
        if (ir > 0 && fr >= ir)
            s->Celdas(ir, 1, fr, filas).SetBackColor(QColor(192, 192, 192));
        if (const int k = col(s, "Serv."); k > 0)
            s->Celdas(k, 1, k, filas).SetFontBold(true).SetBackColor(QColor(227, 227, 227));
        if (const int k = col(s, "Hora"); k > 0)
            s->Celdas(k, 1, k, filas).SetFontBold(true).SetForeColor(QColor(0, 0, 255));
        for (const char* nombre : {"Desde", "Hasta"})
            if (const int k = col(s, nombre); k > 0)
                s->Celdas(k, 1, k, filas).SetForeColor(QColor(0, 0, 255));
        if (const int k = col(s, " "); k > 0)
            s->Celdas(k, 1, k, filas).SetTypePictCenter(true).SetTypePictStretch(true);
    }
    // The two closing columns stay in the grid at width 0 when the voucher's closing flag is off.
    // Guard duty vouchers are left out of this step.
    if (!m_guardia)
        for (const char* nombre : {"FechaCV", "HoraCV"})
            if (const int k = col(s, nombre); k > 0 && !m_cierraVuelta)
                s->SetColWidth(k, 0);
    vaSpread* r = grdRendiciones;
    const QList<QPair<const char*, double>> rendiciones = {{"Id", 6}, {"Fecha", 14}, {"Monto", 14}, {"Usuario", 12}};
    for (const auto& [nombre, ancho] : rendiciones)
        if (const int k = col(r, nombre); k > 0)
            r->SetColWidth(k, std::max(r->ColWidth(k), ancho));
    // Hidden but not removed: ImprimirRendicion takes the settlement's number from this column.
    if (const int k = col(r, "Id"); k > 0)
        r->SetColHidden(k, true);
    if (r->MaxRows() > 0) {
        for (const char* nombre : {"Id", "Fecha"})
            if (const int k = col(r, nombre); k > 0)
                r->Celdas(k, 1, k, r->MaxRows()).SetTypeHAlign(AlineacionH::Centro);
        if (const int k = col(r, "Monto"); k > 0)
            r->Celdas(k, 1, k, r->MaxRows()).SetTypeHAlign(AlineacionH::Derecha);
    }
    r->SetOperationMode(ModoOperacion::SeleccionSimple);
    vaSpread* c = grdCompensaciones;
    const struct {
        const char* campo;
        const char* titulo;
        double ancho;
    } compensaciones[] = {{"Numero", "Reintegro Nº", 10}, {"AltaFecha", "Fecha", 10}, {"Importe", "Total Autorizado", 14},
                          {"Monto", "Monto Compensado", 14}, {"OtrosTotal", "Importe a Rendir", 14}};
    // Each column is looked up by its field name and then given a title for the user in row 0.
    // After this loop the old names no longer find these columns, so later code has to use the new
    // title or the column number, as the sum in Form_Load does.
    for (const auto& k : compensaciones) {
        const int n = col(c, k.campo);
        if (n < 1)
            continue;
        c->SetText(n, 0, QString::fromUtf8(k.titulo));
        c->SetColWidth(n, std::max(c->ColWidth(n), k.ancho));
        if (c->MaxRows() > 0) {
            // The width also tells the kind of column: "Numero", at 10, is centred, and "Importe",
            // at 14, becomes currency with two decimals. A text column added with a width of 14
            // would be formatted as money.
            if (k.ancho < 14)
                c->Celdas(n, 1, n, c->MaxRows()).SetTypeHAlign(AlineacionH::Centro);
            else
                c->Celdas(n, 1, n, c->MaxRows()).SetCellType(TipoCelda::Moneda).SetTypeFloatDecimalPlaces(2);
        }
    }
    c->SetOperationMode(ModoOperacion::SoloLectura);
    // Both sizes are tested because the grid starts with no rows and no columns, and a range needs
    // at least one of each.
    if (s->MaxRows() > 0 && s->MaxCols() > 0)
        s->Celdas(1, 1, s->MaxCols(), s->MaxRows()).SetLock(true);
    s->SetReDraw(true);
}

// Hides the items that a guard duty voucher does not use: bed, fixed amount and service, at
// positions 4, 5 and 6. It relies on m_guardia, so it runs after LeerReintegro.
void frmReintegrosConsulta::Distribuir()
{
    const bool viaje = !m_guardia;
    for (int i : {4, 5, 6}) {
        const Renglon& r = Conceptos[i];
        // The casts give the list a single element type. The fixed amount has no quantity, unit
        // value or lock, which is why each pointer is tested.
        for (QWidget* w : {static_cast<QWidget*>(r.Etiqueta), static_cast<QWidget*>(r.Cantidad), static_cast<QWidget*>(r.Unitario),
                           static_cast<QWidget*>(r.Importe), static_cast<QWidget*>(r.Bloqueo)})
            if (w)
                w->setVisible(viaje);
    }
    fraModoCalculo->setVisible(viaje);
    chkOtrosARendir->setVisible(viaje);
    tabConsulta->setTabText(TabServicios, viaje ? QStringLiteral("Servicios") : QStringLiteral("Guardias"));
}

// Printing works on a settlement row, so the buttons appear on that tab alone. Both are switched
// together; the one whose group is hidden stays out of sight anyway.
void frmReintegrosConsulta::CambioPestana(int indice)
{
    const bool rendiciones = indice == TabRendiciones;
    cmdImprimirTrafico->setVisible(rendiciones);
    cmdImprimir->setVisible(rendiciones);
}

// Prints the settlement on the active row through the caller's report control, or the program's
// when the caller gave none.
void frmReintegrosConsulta::ImprimirRendicion()
{
    const int fila = grdRendiciones->ActiveRow();
    // The row count is tested along with the active row, so an empty grid ends in the message
    // whatever row it reports as active.
    if (grdRendiciones->MaxRows() < 1 || fila < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
        return;
    }
    const QString id = GrillaVales::Texto(grdRendiciones, GrillaVales::Columna(grdRendiciones, "Id"), fila).trimmed();
    ClsAplicacion& app = *Aplicacion();
    Plataforma::ControlReporte* reporte = GrillaVales::Reporte(ObjetoCrystal);
    GrillaVales::Preparar(reporte, QStringLiteral("Personal_Rendicion_Reintegros.rpt"));
    // Parameter and formula are set after Preparar, which begins by clearing the control, and
    // before Ejecutar, which runs the report with them.
    reporte->StoredProcParam[0] = id;
    reporte->Formulas[0] = GrillaVales::Formula(QStringLiteral("fUsuario"), app.Usuario + QStringLiteral(" (") + app.Empresa + u')');
    GrillaVales::Ejecutar(reporte);
    // The control belongs to the caller or to the program and serves other reports, so it is
    // cleared again once this one has run.
    NEEDED1::LimpiarReporte(reporte);
}

ZOLM_VENTANA(frmReintegrosConsulta)

#include "moc_frmReintegrosConsulta.cpp"
