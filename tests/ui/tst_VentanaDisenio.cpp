// A window loaded from its design procedure on the embedded server, the
// pick-from-grid dialog and the help grid, driven as a user would.

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "app/ClsAplicacion.h"
#include "ui/NEEDED1.h"
#include "platform/CuadroCombo.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED.h"
#include "ui/frmComboSeleccionarDeGrilla.h"
#include "ui/frmGrillaAyuda.h"

namespace {

// The window the design procedure Prueba_Ventana_Design fills.
struct VentanaDisenio : QWidget {
    // The controls are children of the window, which deletes them. The procedure finds them by
    // object name, so the names given in the constructor matter and not those of the members.
    vaSpread* grdInternos = new vaSpread(this);
    CuadroCombo* cboEmpresa = new CuadroCombo(this);
    QLineEdit* txtNombre = new QLineEdit(this);
    QCheckBox* chkActiva = new QCheckBox(this);
    QLabel* lblRazonSocial = new QLabel(this);
    // Three buttons under one object name, told apart by their Tag. Sharing a parent makes them
    // exclusive, so checking one unchecks the others.
    QList<QRadioButton*> optTipo;

    VentanaDisenio()
    {
        grdInternos->setObjectName("grdInternos");
        cboEmpresa->setObjectName("cboEmpresa");
        txtNombre->setObjectName("TXTNOMBRE");   // names match without regard to case
        chkActiva->setObjectName("chkActiva");
        lblRazonSocial->setObjectName("lblRazonSocial");
        auto* capa = new QVBoxLayout(this);
        for (const char* tag : {"A", "B", "C"}) {
            auto* o = new QRadioButton(QString::fromLatin1(tag), this);
            o->setObjectName("optTipo");
            o->setProperty("Tag", QString::fromLatin1(tag));
            optTipo << o;
            capa->addWidget(o);
        }
        for (QWidget* w : std::initializer_list<QWidget*>{grdInternos, cboEmpresa, txtNombre, chkActiva, lblRazonSocial})
            capa->addWidget(w);
        resize(600, 500);
    }
};

// Sends each key press straight to the widget, so it works without focus. Qt's codes for letters
// are those of the capitals, hence toUpper: "ñ" goes out with the code of "Ñ" while the text stays
// "ñ".
void TeclearDisenio(QWidget* w, const QString& texto)
{
    for (QChar c : texto) {
        QKeyEvent abajo(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &abajo);
    }
}

// For keys whose code does not follow from their text, such as Escape; the caller gives both.
void TeclaDisenio(QWidget* w, Qt::Key tecla, const QString& texto)
{
    QKeyEvent abajo(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &abajo);
}

// Reads column 1 of the rows a filter left visible. Rows count from 1 because row 0 is the header,
// so three rows with the first two hidden give a list of one.
QStringList VisiblesDisenio(const vaSpread* g)
{
    QStringList filas;
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (!g->RowHidden(f))
            filas << g->GetText(1, f);
    return filas;
}

} // namespace

// Each test builds its own AplicacionEnServidor first, since the windows and helpers under test
// query through it.
class PruebaVentanaDisenio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cargaGrillaComboYCamposDelProcedimiento()
    {
        AplicacionEnServidor s;
        VentanaDisenio v;
        v.show();
        // The last argument, false, leaves the remaining results open for the window to read;
        // terminarConexionCortaTrasAsignarDatos passes true.
        s.app.CargarControlesMR(&v, Sentencia::Literal("{Call Prueba_Ventana_Design ('ZOL')}"), false);
        // The grid, by the prefixes of its columns.
        vaSpread* g = v.grdInternos;
        QCOMPARE(g->MaxRows(), 25);
        QString marca = "marca";
        const int colMarca = FuncionesVarias::GrillaBuscarColumna(g, marca);
        // Columns count from 1, so a positive number means the column was found. It is in the grid
        // but hidden: code can read it while the user does not see it.
        QVERIFY(colMarca > 0);
        QVERIFY(g->ColHidden(colMarca));
        QString pisos = "DosPisos", alta = "Alta", baja = "Baja", asientos = "Asientos", ficha = "BT_Ficha";
        const int colPisos = FuncionesVarias::GrillaBuscarColumna(g, pisos);
        QCOMPARE(g->Efectivo(colPisos, 1).tipo, TipoCelda::Casilla);
        // Either value is accepted: the test is about the cell being a check box that holds 0 or
        // 1, not about the data of that row.
        QVERIFY(g->GetText(colPisos, 1) == "1" || g->GetText(colPisos, 1) == "0");
        QCOMPARE(g->GetText(FuncionesVarias::GrillaBuscarColumna(g, alta), 1), QStringLiteral("01/01/2020"));
        // A row without this date holds one space, not an empty text, so isEmpty on the cell would
        // be false.
        QCOMPARE(g->GetText(FuncionesVarias::GrillaBuscarColumna(g, baja), 1), QStringLiteral(" "));
        QCOMPARE(g->Efectivo(FuncionesVarias::GrillaBuscarColumna(g, asientos), 1).decimales, 1);
        QCOMPARE(g->Efectivo(FuncionesVarias::GrillaBuscarColumna(g, ficha), 1).tipo, TipoCelda::Boton);
        QCOMPARE(g->OperationMode(), ModoOperacion::Fila);
        QVERIFY(g->Efectivo(1, 1).bloqueada);
        // The combo and the fields.
        QCOMPARE(v.cboEmpresa->count(), 2);
        QCOMPARE(v.cboEmpresa->itemText(0), QStringLiteral("RPA Rápido Pampeano"));
        // The selection comes from the procedure and not from the order of the list: the first
        // item is RPA, yet ZOL, the company asked for, is current.
        QCOMPARE(v.cboEmpresa->currentText(), QStringLiteral("ZOL Zolm Bus"));
        QCOMPARE(v.txtNombre->text(), QStringLiteral("Zolm Bus"));
        QVERIFY(v.chkActiva->isChecked());
        QCOMPARE(v.lblRazonSocial->text(), QStringLiteral("Zolm Bus S.A."));
        // Index 1 is the button whose Tag is "B".
        QVERIFY(v.optTipo[1]->isChecked());
        // The text box's set was passed over silently; the unknown name said so.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"No se encontro el control: grdNoExiste"}));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().titulo, QStringLiteral("Atención"));
        // After "FinAsignar" the window reads on itself.
        QVERIFY(s.app.HayMasResultados());
        // Sentencia::Pendiente runs no new call: it moves on to the next result of the one already
        // made, and after that none is left.
        QVERIFY(s.app.ConsultarSQLMR(false, Sentencia::Pendiente(), false));
        QCOMPARE(s.app.Campo("PermiteModificar"), QStringLiteral("S"));
        QVERIFY(!s.app.HayMasResultados());
    }

    void terminarConexionCortaTrasAsignarDatos()
    {
        AplicacionEnServidor s;
        VentanaDisenio v;
        // With true the connection is finished once the controls are filled, so results after
        // "FinAsignar" cannot be read.
        s.app.CargarControlesMR(&v, Sentencia::Literal("{Call Prueba_Ventana_Design ('RPA')}"), true);
        QCOMPARE(v.txtNombre->text(), QStringLiteral("Rápido Pampeano"));
        QVERIFY(!s.app.HayMasResultados());
        // A call that fails shows the driver's message and loads nothing.
        Pruebas::LimpiarGanchos();
        VentanaDisenio otra;
        s.app.CargarControlesMR(&otra, Sentencia::Literal("{Call No_Existe_Design}"), false);
        QCOMPARE(otra.cboEmpresa->count(), 0);
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        QVERIFY(Pruebas::TextosMostrados().first().contains("No_Existe_Design"));
    }

    void elegirDeLaGrillaYFiltrarTecleando()
    {
        AplicacionEnServidor s;
        CuadroCombo combo;
        combo.addItems({"ZOL Zolm Bus", "RPA Rápido Pampeano", "AND Andes Ñandú"});
        QStringList vistos;
        // The script must be in place before the call below, which opens the dialog and does not
        // return until it closes; the lambda runs in between and plays the user.
        Plataforma::GanchoModal::Guionar("frmComboSeleccionarDeGrilla", [&](QWidget* w) {
            auto* d = static_cast<frmComboSeleccionarDeGrilla*>(w);
            QCOMPARE(d->windowTitle(), QStringLiteral("Seleccionar"));
            // Row 0 is the header, and it shows the title given as the second argument of
            // ComboSeleccionarDeGrilla.
            QCOMPARE(d->grdGrillaASeleccionar->GetText(1, 0), QStringLiteral("Empresa"));
            // The third argument chooses the button panel: true shows the graphic one, false the
            // plain one checked in the second opening.
            QVERIFY(d->panModoGrafico->isVisible());
            // The search looks inside the text and ignores case: "ñan" is found in "AND Andes
            // Ñandú" and in neither of the other two, so one row stays visible and is the one
            // accepted.
            TeclearDisenio(d->grdGrillaASeleccionar, QStringLiteral("ñan"));
            vistos = VisiblesDisenio(d->grdGrillaASeleccionar);
            QCOMPARE(d->lblBusqueda->text(), QStringLiteral("ñan"));
            d->cmdAceptarGrafico->click();
        });
        QCOMPARE(FuncionesVarias::ComboSeleccionarDeGrilla(&combo, "Empresa", true), QStringLiteral("AND Andes Ñandú"));
        QCOMPARE(vistos, QStringList({"AND Andes Ñandú"}));
        // Cancelled: an empty text, and the next opening shows no trace of the last.
        Plataforma::GanchoModal::Guionar("frmComboSeleccionarDeGrilla", [&](QWidget* w) {
            auto* d = static_cast<frmComboSeleccionarDeGrilla*>(w);
            QCOMPARE(d->lblBusqueda->text(), QString());
            QCOMPARE(VisiblesDisenio(d->grdGrillaASeleccionar).size(), 3);
            QVERIFY(d->panModoNoGrafico->isVisible());
            d->cmdCancelar->click();
        });
        QCOMPARE(FuncionesVarias::ComboSeleccionarDeGrilla(&combo, "Empresa", false), QString());
    }

    void aceptarSinFilasVisiblesYOrdenarPorCabecera()
    {
        AplicacionEnServidor s;
        CuadroCombo combo;
        combo.addItems({"B Bravo", "A Alfa", "C Charlie"});
        Plataforma::GanchoModal::Guionar("frmComboSeleccionarDeGrilla", [&](QWidget* w) {
            auto* d = static_cast<frmComboSeleccionarDeGrilla*>(w);
            vaSpread* g = d->grdGrillaASeleccionar;
            // No item contains "zz", so all three rows are hidden and accepting has no row to
            // take.
            TeclearDisenio(g, QStringLiteral("zz"));
            d->cmdAceptar->click();
            QVERIFY(d->isVisible());   // "No hay ninguna fila seleccionada"; the dialog stays
            // While a search is typed, Escape clears it and brings the rows back instead of
            // closing the dialog.
            TeclaDisenio(g, Qt::Key_Escape, QStringLiteral("\x1b"));
            QCOMPARE(VisiblesDisenio(g).size(), 3);
            // A double click on the header sorts, descending first; it does not accept.
            const QPoint cabecera = g->horizontalHeader()->viewport()->rect().center();
            QTest::mouseDClick(g->horizontalHeader()->viewport(), Qt::LeftButton, {}, cabecera);
            QVERIFY(d->isVisible());
            // Descending order puts the rows as C, B, A, so row 2 is "B Bravo", the text expected
            // after the double click.
            QCOMPARE(g->GetText(1, 1), QStringLiteral("C Charlie"));
            // A double click on a row accepts that row (its first press makes it the active one).
            const QPoint fila = g->viewport()->mapFrom(g, g->RectanguloCelda(1, 2).center());
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, fila);
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, fila);
        });
        QCOMPARE(FuncionesVarias::ComboSeleccionarDeGrilla(&combo, "Letras", false), QStringLiteral("B Bravo"));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"No hay ninguna fila seleccionada"}));
        // An empty combo: nothing to accept.
        CuadroCombo vacio;
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoModal::Guionar("frmComboSeleccionarDeGrilla", [&](QWidget* w) {
            auto* d = static_cast<frmComboSeleccionarDeGrilla*>(w);
            d->cmdAceptar->click();
            // The refused accept leaves the dialog open, so the script has to cancel or the modal
            // call would not return.
            d->cmdCancelar->click();
        });
        QCOMPARE(FuncionesVarias::ComboSeleccionarDeGrilla(&vacio, "Nada", false), QString());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"No hay ninguna fila seleccionada"}));
    }

    void busquedaDeInternosYConductores_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("elegido");
        QTest::addColumn<bool>("conChasis");
        QTest::addColumn<int>("filas");
        // elegido is only the start of the chosen text, and filas is the number of rows the search
        // brings. An empty company searches both, so 1101 appears twice and the RPA row comes
        // first.
        QTest::newRow("interno en las dos empresas") << "Interno" << "" << "1101" << "1101 RPA" << true << 2;
        QTest::newRow("interno de una empresa") << "Interno" << "RPA" << "1101" << "1101 " << true << 1;
        QTest::newRow("conductor") << "EmpresaLegajoChofer" << "ZOL" << "100" << "1001 " << false << 4;
        // The quotes count as part of the text searched for. Nothing matches it, so there are no
        // rows, no choice and no chassis company.
        QTest::newRow("comillas no cambian la llamada") << "Interno" << "" << "1' OR '1'='1" << "" << false << 0;
    }
    void busquedaDeInternosYConductores()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, empresa);
        QFETCH(QString, texto);
        QFETCH(QString, elegido);
        QFETCH(bool, conChasis);
        QFETCH(int, filas);
        AplicacionEnServidor s;
        // The properties are set on the default instance before it is shown, because the search
        // that fills the grid depends on them.
        auto* d = Ventana::Instancia<frmComboSeleccionarDeGrilla>();
        d->ModoGrafico = true;
        d->HabBuscar = true;
        d->TipoBusqueda = tipo;
        d->Empresa = empresa;
        d->TxtABuscar = texto;
        d->TituloGrilla = tipo == "Interno" ? "Internos" : "Personal";
        // No grid can have -1 rows, so a script that never ran fails the comparison even in the
        // case that expects 0.
        int vistas = -1;
        Plataforma::GanchoModal::Guionar("frmComboSeleccionarDeGrilla", [&](QWidget* w) {
            auto* dialogo = static_cast<frmComboSeleccionarDeGrilla*>(w);
            vistas = dialogo->grdGrillaASeleccionar->MaxRows();
            // Applies to the search for internos only. A check that fails here leaves just the
            // lambda; the test function goes on after the dialog.
            if (tipo == "Interno")
                QVERIFY(dialogo->grdGrillaASeleccionar->ColHidden(2));
            dialogo->cmdAceptarGrafico->click();
            // With no rows the accept is refused and the dialog stays open, so it is cancelled;
            // with rows it has already closed.
            if (vistas == 0)
                dialogo->cmdCancelarGrafico->click();
        });
        Plataforma::MostrarModal(d);
        QCOMPARE(vistas, filas);
        if (elegido.isEmpty())
            QVERIFY(d->Seleccionado().isEmpty());
        else
            QVERIFY2(d->Seleccionado().startsWith(elegido), qPrintable(d->Seleccionado()));
        QCOMPARE(!d->EmpresaChasis().isEmpty(), conChasis);
        // Comes after the results are read, as they live in the instance. Unloading it gives the
        // next data row a fresh dialog.
        d->Descargar();
        QVERIFY(!Ventana::HayInstancia<frmComboSeleccionarDeGrilla>());
    }

    void grillaDeAyuda()
    {
        AplicacionEnServidor s;
        QString titulo;
        int filas = 0;
        QStringList filtradas;
        Plataforma::GanchoModal::Guionar("frmGrillaAyuda", [&](QWidget* w) {
            auto* a = static_cast<frmGrillaAyuda*>(w);
            titulo = a->windowTitle();
            filas = a->grdAyuda->MaxRows();
            TeclearDisenio(a->grdAyuda, QStringLiteral("20"));   // stop codes holding 20
            filtradas = VisiblesDisenio(a->grdAyuda);
            // A click on the second header makes it the search column: the filter goes.
            QHeaderView* cabeceras = a->grdAyuda->horizontalHeader();
            // Header sections count from 0 and grid columns from 1, so section 1 is the column
            // that Efectivo(2, 0) looks at below. The point is the middle of the section, away
            // from the edges that resize it.
            const QPoint cabecera(cabeceras->sectionViewportPosition(1) + cabeceras->sectionSize(1) / 2,
                                  cabeceras->height() / 2);
            QTest::mouseClick(cabeceras->viewport(), Qt::LeftButton, {}, cabecera);
            QCOMPARE(VisiblesDisenio(a->grdAyuda).size(), filas);
            QCOMPARE(a->lblBusqueda->text(), QString());
            // The bold header marks the column being searched.
            QVERIFY(a->grdAyuda->Efectivo(2, 0).fuente.bold());
            a->cmdVolver->click();
        });
        // A title of blanks only is replaced by "Ayuda".
        FuncionesVarias::MostrarGrillaAyuda(Sentencia::Literal("{Call Paradas_Cb}"), "   ");
        QCOMPARE(titulo, QStringLiteral("Ayuda"));
        QVERIFY(filas > 200);
        // The filter must keep some rows and drop others; a filter that did nothing or hid
        // everything would fail here.
        QVERIFY(!filtradas.isEmpty() && filtradas.size() < filas);
        for (const QString& codigo : filtradas)
            QVERIFY(codigo.contains("20"));
        // MostrarGrillaAyuda unloads the window itself, so the next help starts without the rows
        // or filter of this one.
        QVERIFY(!Ventana::HayInstancia<frmGrillaAyuda>());
    }

    void comboDeParadasSinCache()
    {
        AplicacionEnServidor s;
        CuadroCombo combo;
        NEEDED::CargarComboParadas(&combo);
        QVERIFY(combo.count() > 200);
        // Either nothing was stored, or the first entry has an empty key: the stops are not kept
        // in the combo buffer under a key.
        QVERIFY(s.app.BufferCombos().isEmpty() || s.app.BufferCombos().first().clave.isEmpty());
        // Puts in only the code, the part before the first space, as a user would type it.
        // setEditText does not change the current item, so index 5 can only come from
        // ComboValidarCodigo finding it.
        combo.setEditText(combo.itemText(5).section(' ', 0, 0));
        QVERIFY(FuncionesVarias::ComboValidarCodigo(&combo));
        QCOMPARE(combo.currentIndex(), 5);
    }
};
ZOLM_PRUEBA(PruebaVentanaDisenio)
#include "tst_VentanaDisenio.moc"
