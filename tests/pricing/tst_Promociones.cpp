// The promotion template editor on the demo database: a stored template
// opened, the services search with its checks and the overlap window, the
// save with its refusals and its batch, a saved template opened again, and
// the agencies of marked stretches.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>

#include "PreciosDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "platform/CuadroCombo.h"
#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "pricing/fares/clsTarifas.h"
#include "pricing/fares/frmServiciosTarifas.h"
#include "pricing/promotions/frmPromociones.h"
#include "pricing/promotions/GrillaMatrizTramos.h"
#include "pricing/promotions/frmServiciosPromociones2.h"
#include "pricing/promotions/frmServiciosPromociones2Agencias.h"
#include "pricing/promotions/frmServiciosPromocionesCoincidencias.h"
#include "pricing/promotions/frmServiciosPromocionesGrilla.h"

namespace {
namespace tst_PromocionesInterno {

// The day the demo was made: its template 1 starts two days before.
QDate Hoy(const PreciosDePrueba& p)
{
    // Dates in the tests are counted from the stored row rather than from the system clock, so
    // they keep fitting the demo's services and templates even if midnight passes between the
    // making of the demo and the check. Template 1 starting on the 8th gives the 10th here.
    return QDate::fromString(p.Valor("SELECT date(FechaDesde, '+2 days') FROM PromocionesPlantillas WHERE Empresa = 'ZOL' "
                                     "AND Numero = 1"),
                             Qt::ISODate);
}

// The editor of a company's template, opened as the template list opens it.
void Abrir(frmServiciosPromociones2& v, int tipoOperacion, const QString& numero = QStringLiteral("0"),
           const QString& empresa = QStringLiteral("ZOL"))
{
    // The company, mode and number go in before Cargar, which opens the template they name. The
    // modes used by the tests are 0 for a new template, 1 for one to modify and 2 for one to
    // consult; number "0" goes with mode 0.
    v.Empresa = empresa;
    v.TipoOperacion = tipoOperacion;
    v.Numero = numero;
    // QVERIFY returns from this helper alone. A load that fails is recorded as a failure, but the
    // calling test goes on with an editor that isn't loaded, so the first failure in the log is
    // the one to read. The same holds for the check in Buscar.
    QVERIFY(v.Cargar());
}

// The criteria of a new template over line L010, from a day to another.
void Criterios(frmServiciosPromociones2& v, const QDate& desde, const QDate& hasta, const QString& calidad = QString())
{
    // The values are set by code, not typed, so nothing here needs the editor to be shown.
    // TeclearCriterios is the counterpart for tests that need the keys, the focus and the leaving
    // of the fields to take part.
    v.cmbLineas->SetText(QStringLiteral("L010"));
    // An empty quality leaves the search open to the whole line, and then the services of template
    // 1 fall inside it when the dates meet. Tests that want no overlap pass "SC".
    v.cmbCalidades->SetText(calidad);
    v.fpFechaDesde->SetFecha(desde);
    v.fpFechaHasta->SetFecha(hasta);
    // The seven boxes travel to the server as seven "1" arguments, so a box left clear would
    // narrow the services found and change the lists the tests compare.
    for (QCheckBox* dia : v.chkDias)
        dia->setChecked(true);
}

// The block (r, c) of the first stretch on page 1 whose key is that one.
QPoint Bloque(const MatrizTramos& m, const QString& origen, const QString& destino, const QString& calidad)
{
    // The point holds the column in x and the row in y, while the matrix and the grid take the row
    // first; hence the b.y(), b.x() order in the callers. It stays at (-1, -1) when no stretch has
    // the key, and that is why callers check that x is above 0.
    QPoint donde(-1, -1);
    // The walk has no early exit: it visits the remaining blocks after a match, and the test on x
    // being still negative is what keeps the first one. Blocks of other pages are passed over, as
    // the tests using the result work on page 1.
    m.ParaCadaBloque(MatrizTramos::Orden::PorFilas, [&](int r, int c, int pagina) {
        const MatrizTramos::Clave k = m.ClaveDe(r, c, pagina);
        if (donde.x() < 0 && pagina == 1 && m.HayTramo(r, c, pagina) && k.Origen == origen && k.Destino == destino
            && k.Calidad == calidad)
            donde = QPoint(c, r);
    });
    return donde;
}

// The stretches with values as the save would send them, one text each.
QStringList Promocionados(const MatrizTramos& m)
{
    QStringList textos;
    // A stretch becomes ten fields joined by spaces: origin, destination, quality, then value and
    // kind of the promotion, value, kind and direction of the round trip, and value and kind of
    // the open fare. "101 125 CA -15.00 % -10.00 % A 0.00 %" reads that way.
    for (const MatrizTramos::TramoPromocionado& t : m.TramosPromocionados())
        textos << QStringList{t.clave.Origen, t.clave.Destino, t.clave.Calidad, t.PromoValor, t.PromoTipo,
                              t.IdaVueltaValor, t.IdaVueltaTipo, t.IdaVueltaSent, t.AbiertoValor, t.AbiertoTipo}
                      .join(u' ');
    // Sorting takes the matrix's own order out of the comparison, so an editor before a save and
    // another after reopening can be compared as lists. The order in which stretches are sent is
    // checked apart, on the calls of the batch.
    std::sort(textos.begin(), textos.end());
    return textos;
}

// The criteria of a new template over line L010 and quality SC typed in the
// shown editor, from a day to another, every day box ticked, and the
// services searched.
bool TeclearCriterios(frmServiciosPromociones2& v, const QDate& desde, const QDate& hasta)
{
    v.SSIndexTab1->setCurrentIndex(0);   // the criteria's tab, as the editor opens
    // The chain stops at the first step that fails, so a combo that could not be written doesn't
    // let the dates be typed into the wrong place. Tab after a combo leaves it as a user would,
    // which lets the editor react to the code before the next field is filled.
    if (!(Usuario::EscribirSobre(v.cmbLineas, QStringLiteral("L010")) && Usuario::Tab()
          && Usuario::EscribirSobre(v.cmbCalidades, QStringLiteral("SC")) && Usuario::Tab()
          && Usuario::Completar(v.fpFechaDesde, desde.toString(QStringLiteral("dd/MM/yyyy")))
          && Usuario::Completar(v.fpFechaHasta, hasta.toString(QStringLiteral("dd/MM/yyyy")))))
        return false;
    // A box already ticked is left alone, since a press would clear it. The result is seven ticked
    // boxes whatever the editor opened with.
    for (QCheckBox* dia : v.chkDias)
        if (!dia->isChecked() && !Usuario::Pulsar(dia))
            return false;
    // True means that the button could be pressed, not that services were found. The callers look
    // at the messages shown and at the rows of the grid for that.
    return Usuario::Pulsar(v.cmdBuscar);
}

// A value typed into a cell of the stretches' grid: a click on it opens
// the editor, the keys go to it and Enter commits it.
bool TeclearEnTramo(GrillaMatrizTramos* g, int fila, int col, const QString& valor)
{
    // The rectangle is in the viewport's coordinates, and it is empty for a cell that is not in
    // sight. The stretches' tab has to be the current one before this is called, which the callers
    // see to with setCurrentIndex(1).
    const QRect celda = g->RectanguloCelda(fila, col);
    if (celda.isEmpty()) {
        qWarning("the stretch cell %d, %d is not in sight", fila, col);
        return false;
    }
    // A value the grid refuses still gives true here, because the click and the keys did arrive.
    // Whether it was accepted shows in the messages and in whether the cell's editor is still
    // open.
    return Usuario::Clic(g->viewport(), celda.center()) && Usuario::Teclear(valor) && Usuario::Tecla(QKeySequence(Qt::Key_Return));
}

// A search that finds the services of the criteria and no overlap.
void Buscar(frmServiciosPromociones2& v)
{
    v.cmdBuscar->click();
    // The list of opened windows is read here and not emptied, so a test that has already met the
    // overlap window clears the hooks before calling this. Otherwise the earlier window would be
    // taken for one of this search.
    QVERIFY(!Plataforma::GanchoModal::Abiertas().contains(QStringLiteral("frmServiciosPromocionesCoincidencias")));
}

} // namespace tst_PromocionesInterno
} // namespace

// Qt Test runs the private slots one after another, and calls a slot ending in _data first to get
// the rows of the slot named without it. The tests share no stored data: each makes its own
// PreciosDePrueba. The message and window hooks are global, though, so answers and scripts must be
// placed right before the step that uses them.
class PruebaPromociones : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void consultaMuestraLaPlantillaConSusServiciosYTramos()
    {
        namespace I = tst_PromocionesInterno;
        // The demo is declared before the editor and so is destroyed after it. The editor then has
        // its database for as long as it exists; the other tests keep the same order.
        PreciosDePrueba p;
        frmServiciosPromociones2 v;
        I::Abrir(v, 2, QStringLiteral("1"));
        QCOMPARE(v.windowTitle(), QStringLiteral("Promociones a Servicios     Empresa: ZOL"));
        QCOMPARE(v.txtNombre->text(), QStringLiteral("Verano Córdoba Cama"));
        QCOMPARE(v.cmbEstados->currentText(), QStringLiteral("Activa"));
        QCOMPARE(v.lblVersion->text().trimmed(), QStringLiteral("2"));
        QCOMPARE(v.lblUsuario->text().trimmed(), QStringLiteral("SUPERV"));
        QVERIFY(!v.sspModifico->isHidden());
        // The demo's template 1 runs from two days before its making to twelve days after,
        // fourteen days apart. Other tests rely on that span when they pick the coming week to
        // provoke an overlap.
        QCOMPARE(v.fpFechaDesde->Fecha(), I::Hoy(p).addDays(-2));
        QCOMPARE(v.fpFechaHasta->Fecha(), I::Hoy(p).addDays(12));
        QVERIFY(v.cmbLineas->currentText().startsWith(QLatin1String("L010 ")));
        QVERIFY(v.cmbCalidades->currentText().startsWith(QLatin1String("CA ")));
        QCOMPARE(v.fpRedondeo->Value(), QStringLiteral("100"));
        // The expected count is read from the table instead of being written as a number, so the
        // check follows the demo if its services change. The test for more than zero keeps an
        // empty template from passing by comparing nothing with nothing.
        const int servicios = p.Valor("SELECT count(*) FROM PromocionesPlantillasServicios WHERE Empresa = 'ZOL' AND Numero = 1").toInt();
        QVERIFY(servicios > 0);
        QCOMPARE(v.grdServiciosAfectados->MaxRows(), servicios);
        QCOMPARE(v.lblCantidad->text(), QString::number(servicios) + QStringLiteral(" servicios"));
        QVERIFY(v.grdServiciosParadas->MaxRows() > 0);
        // The stored values, and only those, are the template's promoted stretches.
        QCOMPARE(I::Promocionados(v.Matriz),
                 (QStringList{"101 125 CA -15.00 % -10.00 % A 0.00 %", "101 137 CA -500.00 $ -800.00 $ I -300.00 $",
                              "116 125 CA 0.00 % 0.00 % A -5.00 %", "125 101 CA -15.00 % -12.00 % V 0.00 %",
                              "125 137 CA -400.00 $ 0.00 $ A 0.00 $", "137 125 CA -10.00 % 0.00 % A 0.00 %"}));
        QCOMPARE(v.CantidadPaginas(), 1);
        // The first 22 characters end right after the arrow: 7 for "Pág 1/1", 6 spaces, 3 for
        // "101" and 6 for the arrow with a space on either side. What follows the arrow is left
        // out of the check.
        QCOMPARE(v.lblPaginaAct->text().left(22), QStringLiteral("Pág 1/1      101 ---> "));
        // Consultation: nothing to edit, the way out is "Volver".
        QVERIFY(!v.fraSeleccionServicios->isEnabled());
        QVERIFY(!v.fraPromocionDatos->isEnabled());
        QVERIFY(!v.sspPromos->isEnabled());
        QVERIFY(v.cmdAceptar->isHidden());
        QVERIFY(!v.cmdVolver->isHidden());
        // Read-only is asked of the grid itself because the grid has to stay enabled: the click
        // below must still choose a stretch and fill the agencies grid without opening the cell's
        // editor.
        QVERIFY(v.grdTramos->SoloLectura());
        // A click on a stretch still shows its agencies.
        const QPoint b = I::Bloque(v.Matriz, "101", "125", "CA");
        v.grdTramos->ClickEn(b.y(), b.x());
        QCOMPARE(v.grdAgenciasTramos->MaxRows(), 2);
        QVERIFY(!v.grdTramos->EditorVisible());
    }

    void unaPlantillaNuevaNoSeConsultaYUnNumeroInexistenteDejaLaCabecera()
    {
        namespace I = tst_PromocionesInterno;
        PreciosDePrueba p;
        {
            // The block ends this editor before the next one is opened, so the second half starts
            // with no window or state left from the first.
            frmServiciosPromociones2 v;
            I::Abrir(v, 0);
            // A new template has nothing to read, so the stored procedure that fetches one must
            // not be called. Zero calls right after Cargar shows that the defaults checked below
            // come from the editor and not from a row of the database.
            QCOMPARE(p.Llamadas(QStringLiteral("Servicios_Promos_Plant_Consulta2")).size(), 0);
            QCOMPARE(v.cmbEstados->currentIndex(), -1);
            QVERIFY(v.sspModifico->isHidden());
            // From 00:00 to 23:59 is the whole day, and the two texts go to the server as they
            // stand when nobody touches them; the argument lists checked in other tests contain
            // them.
            QCOMPARE(v.fpHoraDesde->Value(), QStringLiteral("00:00"));
            QCOMPARE(v.fpHoraHasta->Value(), QStringLiteral("23:59"));
            QCOMPARE(v.cmbIVSentido->currentText(), QStringLiteral("Ambos"));
            QCOMPARE(v.cmbTipoValorTramos->currentText(), QStringLiteral("Diferencia en %"));
            QVERIFY(!v.mnuTramosSelNuevos->isVisible());
            // The three head-stop combos offer the same stops.
            QVERIFY(v.cmbOrigen->count() >= 9);
            QCOMPARE(v.cmbDestino->count(), v.cmbOrigen->count());
            QCOMPARE(v.cmbPasaPor->count(), v.cmbOrigen->count());
            QVERIFY(!v.cmbPasaPor->isEnabled());
        }
        frmServiciosPromociones2 v;
        // Cargar still succeeds for number 99, as Abrir verifies: a template that doesn't exist is
        // not a failure to load. What shows it is the blank name, the empty services grid and the
        // creator's panel left hidden.
        I::Abrir(v, 1, QStringLiteral("99"));
        QCOMPARE(v.txtNombre->text(), QString());
        QCOMPARE(v.grdServiciosAfectados->MaxRows(), 0);
        QVERIFY(v.sspModifico->isHidden());
    }

    void laBusquedaVerificaSusDatos_data()
    {
        // The case number picks which criterion the test spoils, and the last column is the object
        // name of the widget that must have the focus after the refusal.
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        QTest::newRow("sin inicio") << 0 << "Debe seleccionar una fecha de inicio para la vigencia de la promoción" << "fpFechaDesde";
        QTest::newRow("sin fin") << 1 << "Debe seleccionar una fecha de finalización para la vigencia de la promoción"
                                 << "fpFechaHasta";
        QTest::newRow("fin antes del inicio") << 2 << "La fecha de finalización de la promoción debe ser mayor o igual que la de inicio"
                                              << "fpFechaHasta";
        QTest::newRow("horas al revés") << 3 << "La fecha de finalización de la promoción" << "fpHoraHasta";
        QTest::newRow("sin linea ni origen") << 4 << "Debe seleccionar al menos la linea o el origen" << "cmbLineas";
        QTest::newRow("solo el tramo sin destino") << 5 << "Debe seleccionar origen y destino" << "cmbOrigen";
    }
    void laBusquedaVerificaSusDatos()
    {
        namespace I = tst_PromocionesInterno;
        QFETCH(int, caso);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        PreciosDePrueba p;
        frmServiciosPromociones2 v;
        I::Abrir(v, 0);
        v.show();
        const QDate hoy = I::Hoy(p);
        // The criteria are complete and valid first, and the switch then spoils one thing. The
        // message can therefore come from that one alone, whatever the order of the editor's
        // checks.
        I::Criterios(v, hoy, hoy.addDays(6));
        switch (caso) {
        case 0: v.fpFechaDesde->SetFecha(QDate()); break;
        case 1: v.fpFechaHasta->SetFecha(QDate()); break;
        case 2: v.fpFechaHasta->SetFecha(hoy.addDays(-1)); break;
        // The dates are six days apart, yet 10:00 to 09:00 is refused. The hours are compared on
        // their own, as a window within the day, and not joined to the dates.
        case 3:
            v.fpHoraDesde->SetValue(QStringLiteral("10:00"));
            v.fpHoraHasta->SetValue(QStringLiteral("09:00"));
            break;
        // With the line emptied neither a line nor an origin is left, since Criterios sets no
        // origin.
        case 4: v.cmbLineas->SetText(QString()); break;
        case 5:
            // Origin 101 stays without a destination. The line L010 is still there, so the check
            // of line or origin is passed and the refusal is the one about the pair. The box is
            // enabled by hand to make the case independent of when the editor would enable it.
            v.cmbOrigen->SetText(QStringLiteral("101"));
            FuncionesVarias::ComboValidarCodigo(v.cmbOrigen);
            v.chkSoloTramo->setEnabled(true);
            v.chkSoloTramo->setChecked(true);
            break;
        }
        v.CambiarZoom();   // enlarged: the refusal brings the header back
        // Llamadas is read from these recorded statements. Emptying them here means that the count
        // of zero below speaks of this click and of nothing the opening of the editor sent.
        p.odbc.Textos.clear();
        v.cmdBuscar->click();
        // The comparison is with the whole list, so a second message would fail it too: the first
        // check that is not met must end the search.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QCOMPARE(p.Llamadas(QStringLiteral("frmServiciosPromociones2_Serv_Buscar2")).size(), 0);
        QVERIFY(!v.fraPromocionDatos->isHidden());
        // The focus widget of the window is asked for, not that of the application. Qt keeps it
        // for a window that is not the active one, so the check doesn't depend on the platform
        // giving the window the focus.
        QCOMPARE(v.focusWidget() ? v.focusWidget()->objectName() : QString(), foco);
    }

    void unaSuperposicionMuestraLasPromocionesYNoTocaLasGrillas()
    {
        namespace I = tst_PromocionesInterno;
        PreciosDePrueba p;
        frmServiciosPromociones2 v;
        I::Abrir(v, 0);
        const QDate hoy = I::Hoy(p);
        // Next week on the whole line: the "Cama" services of template 1 are in it.
        I::Criterios(v, hoy.addDays(1), hoy.addDays(7));
        QStringList numeros;
        QString aviso;
        // The overlap window is modal: click() on the search doesn't return until it is closed.
        // Its script has to be in place beforehand, must read what it needs while the window
        // exists, and ends by pressing "Volver" so that the test can go on.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosPromocionesCoincidencias"), [&](QWidget* w) {
            auto* c = static_cast<frmServiciosPromocionesCoincidencias*>(w);
            for (int f = 1; f <= c->grdPromociones->MaxRows(); ++f)
                numeros << Celda(c->grdPromociones, "Numero", f).trimmed() + u' ' + Celda(c->grdPromociones, "Nombre", f).trimmed();
            aviso = c->lblSolapar->text();
            c->cmdVolver->click();
        });
        v.cmdBuscar->click();
        QCOMPARE(numeros, QStringList{QStringLiteral("1 Verano Córdoba Cama")});
        QCOMPARE(aviso, QStringLiteral("Iguales promociones no se pueden solapar, por favor, modifique la vigencia, el horario o los días"));
        // The refused search leaves both grids as they were, here still empty as in a new
        // template. Services listed beside an overlap could otherwise be saved.
        QCOMPARE(v.grdServiciosAfectados->MaxRows(), 0);
        QCOMPARE(v.grdTramos->Rows(), 0);
        const QList<LlamadaEnviada> busqueda = p.Llamadas(QStringLiteral("frmServiciosPromociones2_Serv_Buscar2"));
        // The search is sent once even though it ends in an overlap. Its arguments can therefore
        // be checked here, and no other call is made in its place.
        QCOMPARE(busqueda.size(), 1);
        const QStringList a = busqueda[0].argumentos;
        // Counting from 0, the arguments are the company, line and quality, from 6 the two hours
        // and the two dates, from 10 the seven days, at 19 the template's number ("0" for a new
        // one) and at 20 whether new services are looked for. The positions used in the other
        // tests come from this order.
        QCOMPARE(a.size(), 21);
        QCOMPARE(a.mid(0, 3), (QStringList{"ZOL", "L010", ""}));
        // Dates travel as month/day/year, and the last one carries 23:59. Without that time a
        // service leaving at 10:00 on the last day would fall after the end.
        QCOMPARE(a.mid(6, 4), (QStringList{"00:00", "23:59", hoy.addDays(1).toString("MM/dd/yyyy"),
                                           hoy.addDays(7).toString("MM/dd/yyyy") + " 23:59"}));
        QCOMPARE(a.mid(10), (QStringList{"1", "1", "1", "1", "1", "1", "1", "0", "0", "0", "1"}));

        // Another quality has no template in common: the services and the matrix come.
        Pruebas::LimpiarGanchos();
        v.cmbCalidades->SetText(QStringLiteral("SC"));
        I::Buscar(v);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        // The query states the rule on its own: services of the line and quality in state AC or
        // IN, up to 23:59 of the last day. Comparing the grid with it, and not with a fixed
        // number, checks the search against the data.
        const int servicios = p.Valor(QStringLiteral("SELECT count(*) FROM Servicios WHERE Empresa = 'ZOL' AND Linea = 'L010' "
                                                     "AND Calidad = 'SC' AND Estado IN ('AC', 'IN') AND Fecha >= '%1' AND Fecha <= '%2 23:59:00'")
                                          .arg(hoy.addDays(1).toString(Qt::ISODate), hoy.addDays(7).toString(Qt::ISODate)))
                                  .toInt();
        QVERIFY(servicios > 0);
        QCOMPARE(v.grdServiciosAfectados->MaxRows(), servicios);
        QCOMPARE(v.lblCantidad->text(), QString::number(servicios) + QStringLiteral(" servicios"));
        // Both journeys of the line, nine stops each: 72 stretches of one quality.
        QCOMPARE(v.CantidadPaginas(), 1);
        // Nine stops give 9 x 8 / 2 = 36 ordered pairs in one journey, and two journeys make 72.
        // HayTramo counts as 1 or 0, so blocks of the matrix that hold no stretch add nothing.
        int tramos = 0;
        v.Matriz.ParaCadaBloque(MatrizTramos::Orden::PorFilas, [&](int r, int c, int pagina) { tramos += v.Matriz.HayTramo(r, c, pagina); });
        QCOMPARE(tramos, 72);
        QCOMPARE(v.grdTramos->Rows(), v.Matriz.Filas());
        // A new template's stretches take the kind and direction of the panel.
        const QPoint b = I::Bloque(v.Matriz, "101", "125", "SC");
        // A block is three rows by three columns. The rows are the promotion, the round trip and
        // the open fare; the columns are the value, its kind and, for the round trip, its
        // direction. So (b.y(), b.x() + 1) is the kind of the promotion and (b.y() + 1, b.x() + 2)
        // the direction of the round trip.
        QCOMPARE(v.Matriz.Celda(b.y(), b.x() + 1, 1).Valor, QStringLiteral("%"));
        QCOMPARE(v.Matriz.Celda(b.y() + 1, b.x() + 2, 1).Valor, QStringLiteral("A"));
        QCOMPARE(v.Matriz.Tarifa(b.y(), b.x(), 1), Importe::DeUnidades(29645));
        // A criterion changed empties the grids and asks for a new search.
        v.fpHoraDesde->SetValue(QStringLiteral("06:00"));
        // What the grids showed belonged to the old criterion. Emptying them prevents a save with
        // services found for hours that are no longer the template's.
        QCOMPARE(v.grdServiciosAfectados->MaxRows(), 0);
        QCOMPARE(v.grdTramos->Rows(), 0);
        // The flag is what separates a search after a change from a plain reload. In a stored
        // template it also decides whether the question about new services is asked.
        QVERIFY(v.SeleccionModificada);
    }

    void grabarRechazaSinDatos_data()
    {
        // As in the search, the case number says which datum is missing. The rows follow the
        // fields of the editor, and each expects a message of its own, so two checks exchanged by
        // mistake would show.
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin servicios") << 0 << "Debe seleccionar el/los servicios a los cuales será aplicada la promoción";
        QTest::newRow("sin inicio") << 1 << "Debe seleccionar una fecha de inicio válida";
        QTest::newRow("sin fin") << 2 << "Debe seleccionar una fecha de finalización válida";
        QTest::newRow("sin nombre") << 3 << "Debe indicar un nombre para la promoción";
        QTest::newRow("sin estado") << 4 << "Debe seleccionar un estado válido";
        QTest::newRow("sin tramos promocionados") << 5 << "No promocionó ningun tramo";
    }
    void grabarRechazaSinDatos()
    {
        namespace I = tst_PromocionesInterno;
        QFETCH(int, caso);
        QFETCH(QString, mensaje);
        PreciosDePrueba p;
        frmServiciosPromociones2 v;
        I::Abrir(v, 0);
        const QDate hoy = I::Hoy(p);
        // Quality SC keeps these dates clear of template 1, whose quality is CA. With the quality
        // empty the search would open the overlap window instead of filling the grids.
        I::Criterios(v, hoy.addDays(1), hoy.addDays(7), QStringLiteral("SC"));
        // Case 0 goes without a search, so its grid has no services while the dates, name and
        // state are valid.
        if (caso != 0)
            I::Buscar(v);
        v.txtNombre->setText(QStringLiteral("Semana"));
        v.cmbEstados->setCurrentIndex(1);
        // Case 5 leaves the stretches as the search gave them, with no value in them. The other
        // cases put -5 % on the promotion row of the stretches, so that the lack of a promoted
        // stretch is not what stops them.
        if (caso != 5)
            v.Matriz.Aplicar(MatrizTramos::Linea::Promocion, Importe::DeUnidades(-5), QStringLiteral("%"), QStringLiteral("A"), false);
        // A date emptied after the search (the grids put back) stands for a typed date that is no date.
        if (caso == 1 || caso == 2) {
            (caso == 1 ? v.fpFechaDesde : v.fpFechaHasta)->SetFecha(QDate());
            // Emptying the date also emptied the grids, as a change of criterion does. With no row
            // the save would answer as in case 0 before reaching the date, so one row is put back
            // and page 1 is drawn again.
            v.grdServiciosAfectados->SetMaxRows(1);
            v.grdTramos->DibujarTramos(1);
        }
        if (caso == 3)
            v.txtNombre->setText(QStringLiteral("   "));
        if (caso == 4)
            v.cmbEstados->setCurrentIndex(-1);
        // The search may have left messages and calls behind. Both records are emptied so that
        // what follows is of the save alone.
        Pruebas::LimpiarGanchos();
        p.odbc.Textos.clear();
        v.cmdAceptar->click();
        // The last message is compared, which lets another text come before it without changing
        // the meaning of the check. A refusal has to be the last word: nothing may be shown after
        // it.
        QCOMPARE(Pruebas::TextosMostrados().value(Pruebas::TextosMostrados().size() - 1), mensaje);
        // Neither the template nor its stretches may leave for the server. The stretches go first
        // in the batch, so checking the template's call alone would miss a refusal that came too
        // late.
        QCOMPARE(p.Llamadas(QStringLiteral("Servicios_Promos_Plant_InsUpd")).size(), 0);
        QCOMPARE(p.Llamadas(QStringLiteral("Servicios_Promos_Plant_Tramos_tmpAlta")).size(), 0);
        QVERIFY(!v.cmdAceptar->isHidden());
        QCOMPARE(p.Valor("SELECT count(*) FROM PromocionesPlantillas WHERE Empresa = 'ZOL'"), QStringLiteral("2"));
    }

    void grabarEnviaLosTramosEnOrdenYReabreIgual()
    {
        namespace I = tst_PromocionesInterno;
        PreciosDePrueba p;
        const QDate hoy = I::Hoy(p);
        // Kept outside the block, so the stretches of the editor that saved can be compared with
        // those of a second editor once the first is gone.
        QStringList antes;
        {
            // Two SC services get a promotion of the earlier format. They are the first two from
            // two days ahead, which puts them within the range searched below; without them the
            // save would not ask the question about that format.
            p.Sql(QStringLiteral("UPDATE Servicios SET Promocion = 'PR02' WHERE ServicioId IN (SELECT ServicioId FROM Servicios "
                                 "WHERE Empresa = 'ZOL' AND Linea = 'L010' AND Calidad = 'SC' AND Fecha >= '%1' "
                                 "ORDER BY Fecha LIMIT 2)")
                      .arg(hoy.addDays(2).toString(Qt::ISODate)));
            frmServiciosPromociones2 v;
            I::Abrir(v, 0);
            I::Criterios(v, hoy.addDays(1), hoy.addDays(7), QStringLiteral("SC"));
            I::Buscar(v);
            v.txtNombre->setText(QStringLiteral("Semana 'corta' de Semicama"));
            v.txtComentario->setText(QStringLiteral("Prueba"));
            v.cmbEstados->setCurrentIndex(0);
            // The third entry is sent and stored as "3": the value is the index plus one. When the
            // template is opened again, "Hacia Abajo" must come back from that 3.
            v.cmbTipoRedondeo->setCurrentIndex(2);
            v.fpRedondeo->SetValue(QStringLiteral("50"));
            // Two kinds: a percentage typed on one stretch, an amount on another, and one left in the editor.
            const QPoint a = I::Bloque(v.Matriz, "101", "125", "SC");
            const QPoint b = I::Bloque(v.Matriz, "137", "125", "SC");
            // Both stretches must exist before their cells are used. A point left at -1 would send
            // the keys below to no cell of the stretch.
            QVERIFY(a.x() > 0 && b.x() > 0);
            // The first key, given to the grid, opens the cell's editor with that character
            // already in it; the other keys go to the editor and Return commits them. "-" and then
            // "12" make -12, stored as -12.00.
            v.grdTramos->SetCeldaActual(a.y(), a.x());
            v.grdTramos->Tecla('-');
            for (char ch : QByteArray("12"))
                QTest::keyClick(v.grdTramos->Editor(), ch);
            QTest::keyClick(v.grdTramos->Editor(), Qt::Key_Return);
            v.grdTramos->ClickEn(b.y(), b.x() + 1);   // "%" to "T"
            v.grdTramos->ClickEn(b.y(), b.x() + 1);   // "T" to "$"
            // The kind was changed before the amount is typed. With "%" still in place -800 would
            // be out of the bounds of a percentage, which end at 100 on either side.
            v.grdTramos->SetCeldaActual(b.y(), b.x());
            v.grdTramos->Tecla('-');
            for (char ch : QByteArray("800"))
                QTest::keyClick(v.grdTramos->Editor(), ch);
            QTest::keyClick(v.grdTramos->Editor(), Qt::Key_Return);
            // Two rows below the promotion is the open fare of the same stretch. The 5 is left
            // without Return: the save has to take what is still in the cell's editor, and it
            // appears as "5.00" in this stretch's call.
            v.grdTramos->SetCeldaActual(b.y() + 2, b.x());
            v.grdTramos->Tecla('5');
            QVERIFY(v.grdTramos->EditorVisible());
            // Earlier-format promotions on two of these services: asked once, then the confirmation.
            Pruebas::LimpiarGanchos();
            p.odbc.Textos.clear();
            v.cmdAceptar->click();
            const QStringList mostrados = Pruebas::TextosMostrados();
            // Three texts: the question about the earlier format, the confirmation and the result.
            // No answer is scripted here, and the save goes on past both questions.
            QCOMPARE(mostrados.size(), 3);
            QCOMPARE(mostrados[0], QStringLiteral("Usted va a desafectar promociones del formato anterior\n")
                                       + QString(35, u' ') + QStringLiteral("¿ Continúa ?"));
            QCOMPARE(mostrados[1], QStringLiteral("Esta promoción reemplazará toda promoción anterior\nen cualquier tramo para "
                                                  "los servicios seleccionados\n¿ Confirma esta promoción ?"));
            QCOMPARE(mostrados[2], QStringLiteral("La Promoción fue grabada y Aplicada a los servicios"));
            const QList<LlamadaEnviada> lote = p.Llamadas();
            // The batch is one call that empties the temporary stretches, one for each of the two
            // promoted stretches and one that saves the template. The order matters: the save
            // works on the stretches loaded before it, and rows of an earlier attempt must be gone
            // first.
            QCOMPARE(lote.size(), 4);
            QCOMPARE(lote[0].procedimiento, QStringLiteral("Servicios_Promos_Plant_Tramos_tmpBaja"));
            QCOMPARE(lote[0].argumentos, QStringList());
            // Block columns first, then rows: both stretches are in the one column of the quality, by their rows.
            const bool primeroA = a.y() < b.y();
            // After the key come the promotion, the round trip with its direction, the open fare
            // and the rounding. A part without a value travels as "0.00" with its kind, not as an
            // empty text.
            const QStringList tramoA{"ZOL", "101", "125", "SC", "", "-12.00", "%", "0.00", "%", "A", "0.00", "%", "3", "50"};
            // The kind belongs to a row of the block and not to the stretch: the promotion went to
            // "$", while the round trip and the open fare keep "%".
            const QStringList tramoB{"ZOL", "137", "125", "SC", "", "-800.00", "$", "0.00", "%", "A", "5.00", "%", "3", "50"};
            QCOMPARE(lote[1].procedimiento, QStringLiteral("Servicios_Promos_Plant_Tramos_tmpAlta"));
            QCOMPARE(lote[1].argumentos, primeroA ? tramoA : tramoB);
            QCOMPARE(lote[2].argumentos, primeroA ? tramoB : tramoA);
            QCOMPARE(lote[3].procedimiento, QStringLiteral("Servicios_Promos_Plant_InsUpd"));
            const QStringList g = lote[3].argumentos;
            // The criteria take places 5 to 20 and the rounding the last two. The quotes of the
            // name arrive as single characters, as they were written, and the last day carries
            // 23:59 as it does in the search.
            QCOMPARE(g.size(), 26);
            QCOMPARE(g.mid(0, 6), (QStringList{"A", "ZOL", "0", "Semana 'corta' de Semicama", "Prueba", "L010"}));
            QCOMPARE(g.mid(6, 8), (QStringList{"SC", "", "", "", "00:00", "23:59", hoy.addDays(1).toString("MM/dd/yyyy"),
                                               hoy.addDays(7).toString("MM/dd/yyyy") + " 23:59"}));
            QCOMPARE(g.mid(14), (QStringList{"1", "1", "1", "1", "1", "1", "1", "A", "SUPERV", "0", "3", "50"}));
            // Saved: read-only, and stored.
            QVERIFY(v.cmdAceptar->isHidden());
            QVERIFY(!v.cmdVolver->isHidden());
            QCOMPARE(v.TipoOperacion, 2);
            // The demo has two templates for this company, so the new one gets number 3, and its
            // version starts at 1.
            QCOMPARE(p.Valor("SELECT Nombre || '|' || Estado || '|' || Version || '|' || RedondeoTipo FROM PromocionesPlantillas "
                             "WHERE Empresa = 'ZOL' AND Numero = 3"),
                     QStringLiteral("Semana 'corta' de Semicama|A|1|3"));
            // The services stored must be as many as the grid showed when it was saved, no more
            // and no fewer.
            QCOMPARE(p.Valor("SELECT count(*) FROM PromocionesPlantillasServicios WHERE Empresa = 'ZOL' AND Numero = 3").toInt(),
                     v.grdServiciosAfectados->MaxRows());
            // The two services given a promotion of the earlier format at the start must have lost
            // it. That is what the first question warned of.
            QCOMPARE(p.Valor("SELECT count(*) FROM Servicios s JOIN PromocionesPlantillasServicios ps ON ps.ServicioId = s.ServicioId "
                             "WHERE ps.Numero = 3 AND ps.Empresa = 'ZOL' AND s.Promocion <> ''"),
                     QStringLiteral("0"));
            antes = I::Promocionados(v.Matriz);
        }
        // A second editor reads the template from the tables, so the comparison below covers both
        // the writing and the reading and not what the first one had in memory.
        frmServiciosPromociones2 v;
        I::Abrir(v, 1, QStringLiteral("3"));
        QCOMPARE(v.txtNombre->text(), QStringLiteral("Semana 'corta' de Semicama"));
        QCOMPARE(v.cmbTipoRedondeo->currentText(), QStringLiteral("Hacia Abajo"));
        QCOMPARE(v.fpFechaHasta->Fecha(), hoy.addDays(7));
        QCOMPARE(I::Promocionados(v.Matriz), antes);
        // Two empty lists would also be equal in the line above. The count of two makes sure that
        // the stretches were there.
        QCOMPARE(antes.size(), 2);
    }

    // The template list shows a template added from it at once, chosen (no
    // "Buscar" needed); one modified stays chosen where it lands.
    void laListaMuestraLaPlantillaNuevaElegida()
    {
        namespace I = tst_PromocionesInterno;
        PreciosDePrueba p;
        const QDate hoy = I::Hoy(p);
        frmServiciosPromocionesGrilla lista;
        lista.Empresa = QStringLiteral("ZOL");
        QVERIFY(lista.Cargar());
        QVERIFY(Usuario::Mostrar(&lista));
        vaSpread* g = lista.grdPromociones;
        QCOMPARE(g->MaxRows(), 2);
        // Template 2 is made the current one first. If the list kept its old choice after the
        // addition, row 3 would not be the active one and the check below would show it.
        QVERIFY(Usuario::ClicCelda(g, 2, FilaCon(g, "Numero", "2")));
        bool grabada = false;
        // The editor opens modally from the button, so its script goes in before the button is
        // pressed. A check that fails inside it returns from the script only; grabada then stays
        // false and the test stops at the check after the press.
        Plataforma::GanchoModal::Guionar("frmServiciosPromociones2", [&](QWidget* w) {
            auto& v = *static_cast<frmServiciosPromociones2*>(w);
            QCOMPARE(v.TipoOperacion, 0);
            I::Criterios(v, hoy.addDays(1), hoy.addDays(7), QStringLiteral("SC"));
            I::Buscar(v);
            v.txtNombre->setText(QStringLiteral("Nueva de la lista"));
            v.cmbEstados->setCurrentIndex(1);
            const QPoint a = I::Bloque(v.Matriz, "101", "125", "SC");
            QVERIFY(a.x() > 0);
            v.grdTramos->SetCeldaActual(a.y(), a.x());
            v.grdTramos->Tecla('-');
            QTest::keyClick(v.grdTramos->Editor(), '5');
            QTest::keyClick(v.grdTramos->Editor(), Qt::Key_Return);
            // The hooks are cleared before the answer is given and not after, because clearing
            // them would take the answer away as well.
            Pruebas::LimpiarGanchos();
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            v.cmdAceptar->click();
            // After a save the editor hides "Aceptar". Reading that here, while the window still
            // exists, tells a save from a refusal.
            grabada = v.cmdAceptar->isHidden();
        });
        QVERIFY(Usuario::Pulsar(lista.cmdAlta));
        QVERIFY(grabada);
        QCOMPARE(p.Valor("SELECT Nombre FROM PromocionesPlantillas WHERE Empresa = 'ZOL' AND Numero = 3"),
                 QStringLiteral("Nueva de la lista"));
        QCOMPARE(g->MaxRows(), 3);
        QCOMPARE(Celda(g, "Numero", g->ActiveRow()).trimmed(), QStringLiteral("3"));
        // The spread counts rows and columns from 1 and the Qt model from 0, hence the two
        // subtractions. The active cell and the selection are two different things, and the user
        // sees the second.
        QVERIFY(g->selectionModel()->isSelected(g->model()->index(g->ActiveRow() - 1, g->ActiveCol() - 1)));
        // Modified: the list read again, the same template chosen.
        QVERIFY(Usuario::ClicCelda(g, 2, FilaCon(g, "Numero", "1")));
        // The script changes nothing and saves nothing; it checks that the editor was opened with
        // the chosen template's number. The list is to be read again all the same.
        Plataforma::GanchoModal::Guionar("frmServiciosPromociones2", [&](QWidget* w) {
            QCOMPARE(static_cast<frmServiciosPromociones2*>(w)->Numero, QStringLiteral("1"));
        });
        // The count is taken before the button is pressed and compared with one more afterwards:
        // the return from the editor costs one reading, not none and not two.
        const int lecturas = p.Llamadas(QStringLiteral("Servicios_Promos_Plant_Grilla")).size();
        QVERIFY(Usuario::Pulsar(lista.cmdModificar));
        QCOMPARE(p.Llamadas(QStringLiteral("Servicios_Promos_Plant_Grilla")).size(), lecturas + 1);
        QCOMPARE(Celda(g, "Numero", g->ActiveRow()).trimmed(), QStringLiteral("1"));
        // After a filter was typed the list stays empty until "Buscar".
        QVERIFY(Usuario::Mostrar(&lista));
        QVERIFY(Usuario::Completar(lista.txtNombre, QStringLiteral("Nueva")));
        QCOMPARE(g->MaxRows(), 0);
        // The empty script lets the editor open and close without a save. It is needed because the
        // addition opens the window even when the list is empty.
        Plataforma::GanchoModal::Guionar("frmServiciosPromociones2", [](QWidget*) {});
        QVERIFY(Usuario::Pulsar(lista.cmdAlta));
        QCOMPARE(g->MaxRows(), 0);
        // Still one reading more than at the start of the modification: coming back from the
        // editor must not fill a list whose filter was typed but not searched.
        QCOMPARE(p.Llamadas(QStringLiteral("Servicios_Promos_Plant_Grilla")).size(), lecturas + 1);
    }

    // A new template typed as a user types it: its criteria, name, state
    // and rounding (the kind chosen, the step clicked into and typed) and a
    // stretch's promotion percentage typed into its cell, on both sides of
    // their bounds. Saved, the tables and the reopened editor hold what was
    // typed; a percentage past its bounds is refused in its cell, with the
    // bound named, and stops the save.
    void unaPlantillaTecleadaGuardaSuRedondeoYSusValores_data()
    {
        QTest::addColumn<QString>("redondeo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("guardado");   // "rounding|value" stored; empty: refused
        // The stored value and the typed one are compared with two decimals, so "0" becomes "0.00"
        // and "-12" becomes "-12.00". The bounds of the percentage are inside the range: -100 and
        // 100 are saved, -101 and 101 are not.
        QTest::newRow("sin redondeo") << "0" << "-12" << "0.00|-12.00";
        QTest::newRow("medio peso y el menor") << "0.5" << "-100" << "0.50|-100.00";
        QTest::newRow("cincuenta y el mayor") << "50" << "100" << "50.00|100.00";
        QTest::newRow("el mayor redondeo") << "9999999999999.99" << "1" << "9999999999999.99|1.00";
        QTest::newRow("uno menos que el menor") << "50" << "-101" << "";
        QTest::newRow("uno más que el mayor") << "50" << "101" << "";
    }
    void unaPlantillaTecleadaGuardaSuRedondeoYSusValores()
    {
        namespace I = tst_PromocionesInterno;
        QFETCH(QString, redondeo);
        QFETCH(QString, valor);
        QFETCH(QString, guardado);
        PreciosDePrueba p;
        const QDate hoy = I::Hoy(p);
        {
            frmServiciosPromociones2 v;
            I::Abrir(v, 0);
            QVERIFY(Usuario::Mostrar(&v));
            QVERIFY(I::TeclearCriterios(v, hoy.addDays(1), hoy.addDays(7)));
            // Taking the texts also empties the list, so the next check sees only what has been
            // shown since. An empty list here says that the search found no overlap and refused no
            // criterion.
            QVERIFY(Pruebas::TomarTextosMostrados().isEmpty());
            QVERIFY2(v.grdServiciosAfectados->MaxRows() > 0, "the demo has no service of line L010 in SC in the coming week");
            QVERIFY(Usuario::Completar(v.txtNombre, QStringLiteral("Redondeo tecleado")));
            // "Inactiva" keeps the save to a single question and to the message about a template
            // not applied to its services. What the test is about, the rounding and the values, is
            // stored in the same way.
            QVERIFY(Usuario::Elegir(v.cmbEstados, QStringLiteral("Inactiva")) && Usuario::Tab());
            QVERIFY(Usuario::Elegir(v.cmbTipoRedondeo, QStringLiteral("Hacia Arriba")) && Usuario::Tab());
            QVERIFY(Usuario::Completar(v.fpRedondeo, redondeo));
            QVERIFY(Pruebas::TomarTextosMostrados().isEmpty());
            // The block is looked up after the search, since the matrix of a new template has no
            // stretches until then.
            const QPoint a = I::Bloque(v.Matriz, "101", "125", "SC");
            QVERIFY2(a.x() > 0, "the demo's line L010 has no stretch 101-125 in SC");
            v.SSIndexTab1->setCurrentIndex(1);   // the stretches' tab
            QVERIFY(I::TeclearEnTramo(v.grdTramos, a.y(), a.x(), valor));
            // A percentage out of bounds leaves the cell's editor open, with one message that
            // names the limit of 100. The save is then tried with a "yes" ready: if the editor
            // asked for confirmation the template would go through, and the two checks on the
            // button and the table would fail.
            if (guardado.isEmpty()) {
                const QStringList textos = Pruebas::TomarTextosMostrados();
                QVERIFY2(textos.size() == 1 && textos.first().contains(QStringLiteral("100")), qPrintable(textos.join(u'|')));
                QVERIFY(v.grdTramos->EditorVisible());
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::Pulsar(v.cmdAceptar));
                QVERIFY(!v.cmdAceptar->isHidden());
                QCOMPARE(p.Valor("SELECT count(*) FROM PromocionesPlantillas WHERE Empresa = 'ZOL' AND Numero = 3"), QStringLiteral("0"));
                return;
            }
            QVERIFY(Pruebas::TomarTextosMostrados().isEmpty());
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(v.cmdAceptar));
            QCOMPARE(Pruebas::TomarTextosMostrados().last(), QStringLiteral("La promoción fue grabada pero está desafectada a los servicios"));
        }
        // The text before the bar is the rounding step, and the 2 is the kind "Hacia Arriba",
        // second in its list. With "0.5" typed the row reads "0.50|2".
        QCOMPARE(p.Valor("SELECT printf('%.2f|', RedondeoCantidad) || RedondeoTipo FROM PromocionesPlantillas WHERE Empresa = 'ZOL' AND Numero = 3"),
                 guardado.section(u'|', 0, 0) + QStringLiteral("|2"));
        // The rounding is stored with the stretch too and not only with the template, so both
        // tables are read. A value kept well in one and cut in the other would show here, above
        // all with the largest step.
        QCOMPARE(p.Valor("SELECT printf('%.2f|%.2f', RedondeoCantidad, PromoValor) || '|' || PromoTipo FROM PromocionesPlantillasTramos "
                         "WHERE Empresa = 'ZOL' AND Numero = 3 AND Origen = '101' AND Destino = '125' AND Calidad = 'SC'"),
                 guardado + QStringLiteral("|%"));
        frmServiciosPromociones2 v;
        I::Abrir(v, 1, QStringLiteral("3"));
        QCOMPARE(v.cmbTipoRedondeo->currentText(), QStringLiteral("Hacia Arriba"));
        // The step is compared as an amount and not as text, so the way the field writes its
        // decimals plays no part in the result.
        QCOMPARE(v.fpRedondeo->Monto(), *Importe::Leer(guardado.section(u'|', 0, 0)));
        const QPoint a = I::Bloque(v.Matriz, "101", "125", "SC");
        QCOMPARE(v.Matriz.ClaveDe(a.y(), a.x(), 1).Origen, QStringLiteral("101"));
        bool hallado = false;
        // The text compared ends in the kind, after the value: "101 125 SC -12.00 %". A percentage
        // reopened as an amount in pesos would not match.
        for (const QString& t : I::Promocionados(v.Matriz))
            hallado = hallado || t.startsWith(QStringLiteral("101 125 SC ") + guardado.section(u'|', 1) + QStringLiteral(" %"));
        QVERIFY2(hallado, qPrintable(I::Promocionados(v.Matriz).join(u';')));
    }

    // The template's save refused by the server: another user stored an
    // active template that overlaps it meanwhile, every found service taken
    // off meanwhile, any reason, or the batch fails. The refusal is the only
    // message after the confirmation, the editor stays editable with what
    // was typed, and no template is stored.
    void unaPlantillaRechazadaQuedaParaEditar_data()
    {
        // A row brings either a change made in the tables meanwhile or a form of refusal with its
        // reason. With a change the message is the server's own answer to the new data; without
        // one, the text is given back to the editor as the row's reason.
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("otra activa la superpone")
            << "UPDATE PromocionesPlantillas SET Estado = 'A', FechaDesde = date('%1'), FechaHasta = date('%2'), Linea = 'L010', "
               "Calidad = '', Origen = '', Destino = '', PasaPor = '', HoraDesde = '00:00', HoraHasta = '23:59', Domingo = 1, Lunes = 1, "
               "Martes = 1, Miercoles = 1, Jueves = 1, Viernes = 1, Sabado = 1, SoloTramo = 0 WHERE Empresa = 'ZOL' AND Numero = 2; "
               "INSERT OR IGNORE INTO PromocionesPlantillasServicios (Empresa, Numero, ServicioId) SELECT 'ZOL', 2, ServicioId FROM "
               "Servicios WHERE Empresa = 'ZOL' AND Linea = 'L010' AND date(Fecha) BETWEEN '%1' AND '%2'"
            << 0 << "La promoción coincide con la promoción 2";
        // The services go to state SE after the search has listed them. The editor's own check
        // passes, because its grid still has rows, and it is the server that finds nothing left to
        // promote.
        QTest::newRow("sus servicios eliminados") << "UPDATE Servicios SET Estado = 'SE' WHERE Empresa = 'ZOL' AND Linea = 'L010'" << 0
                                                  << "Debe seleccionar el/los servicios a los cuales será aplicada la promoción";
        QTest::newRow("rechazo del servidor") << "" << int(RechazoServidor::Forma::Respuesta) << "La línea está cerrada";
        QTest::newRow("falla la sentencia") << "" << int(RechazoServidor::Forma::Error) << "Se perdió la conexión con el servidor";
    }
    void unaPlantillaRechazadaQuedaParaEditar()
    {
        namespace I = tst_PromocionesInterno;
        QFETCH(QString, cambio);
        QFETCH(int, forma);
        QFETCH(QString, mensaje);
        PreciosDePrueba p;
        const QDate hoy = I::Hoy(p);
        frmServiciosPromociones2 v;
        I::Abrir(v, 0);
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(I::TeclearCriterios(v, hoy.addDays(1), hoy.addDays(7)));
        QVERIFY(Pruebas::TomarTextosMostrados().isEmpty());
        QVERIFY(Usuario::Completar(v.txtNombre, QStringLiteral("Semana rechazada")));
        QVERIFY(Usuario::Elegir(v.cmbEstados, QStringLiteral("Activa")) && Usuario::Tab());
        QVERIFY(Usuario::Completar(v.fpRedondeo, QStringLiteral("50")));
        const QPoint a = I::Bloque(v.Matriz, "101", "125", "SC");
        QVERIFY2(a.x() > 0, "the demo's line L010 has no stretch 101-125 in SC");
        v.SSIndexTab1->setCurrentIndex(1);
        QVERIFY(I::TeclearEnTramo(v.grdTramos, a.y(), a.x(), QStringLiteral("-12")));
        // Templates and stretches are counted together, as in "2/15". A refusal that left
        // stretches behind without their template would change the second number.
        const QString plantillas = QStringLiteral("SELECT count(*) || '/' || (SELECT count(*) FROM PromocionesPlantillasTramos) FROM "
                                                  "PromocionesPlantillas");
        const QString antes = p.Valor(plantillas);
        {
            // The refusal is in force within this block, around the one press of "Aceptar"; the
            // counts read further on go to the server as usual. The dates put into the change run
            // from today to ten days ahead and so contain the week of the template being saved.
            const RechazoOCambio rechazo(p.servidor, QStringLiteral("Servicios_Promos_Plant_InsUpd"),
                                         QString(cambio)
                                             .replace(QStringLiteral("%1"), hoy.toString(Qt::ISODate))
                                             .replace(QStringLiteral("%2"), hoy.addDays(10).toString(Qt::ISODate)),
                                         mensaje,
                                         RechazoServidor::Forma(forma), 13);
            Pruebas::LimpiarGanchos();
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(v.cmdAceptar));
            // Without this check the test could pass for the wrong reason: a refusal by the editor
            // itself would also leave the template unsaved. The call must have reached the server.
            QVERIFY2(rechazo.Alcanzado(), qPrintable(Pruebas::TextosMostrados().join(u'|')));
        }
        // The questions answered, then the refusal alone.
        const QStringList textos = Pruebas::TomarTextosMostrados();
        // The confirmation comes right before the refusal. A message of success between the two,
        // or after the second, would break the order asked for here.
        QVERIFY2(textos.size() >= 2 && textos.at(textos.size() - 2).contains(QStringLiteral("¿ Confirma esta promoción ?"))
                     && textos.last().contains(mensaje),
                 qPrintable(textos.join(u'|')));
        // Whatever was shown before the last text has to be a question. The bound is written as i
        // + 1 so that it holds for an empty list, where size() - 1 would be below zero.
        for (int i = 0; i + 1 < textos.size(); ++i)
            QVERIFY2(textos.at(i).contains(u'?'), qPrintable(textos.at(i)));
        QVERIFY(!v.cmdAceptar->isHidden());
        // Mode 0 means that the editor still takes the template for a new one. A change to
        // consultation, as after a good save, would stop the user from trying again.
        QCOMPARE(v.TipoOperacion, 0);
        QCOMPARE(v.txtNombre->text(), QStringLiteral("Semana rechazada"));
        QCOMPARE(v.fpRedondeo->Monto(), Importe::DeUnidades(50));
        QVERIFY(I::Promocionados(v.Matriz).join(u';').contains(QStringLiteral("101 125 SC -12.00 %")));
        QCOMPARE(p.Valor(plantillas), antes);
    }

    void modificarSinCambiosPreguntaSiBuscaServiciosNuevos()
    {
        namespace I = tst_PromocionesInterno;
        PreciosDePrueba p;
        frmServiciosPromociones2 v;
        I::Abrir(v, 1, QStringLiteral("1"));
        const int servicios = v.grdServiciosAfectados->MaxRows();
        // The answer is left ready because the search asks at once, on the same click. "No" asks
        // for the stretches of the services the template has, without looking for others.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        I::Buscar(v);
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{QStringLiteral("¿ Desea buscar nuevos servicios ?\n(No = Solo recarga los tramos)")});
        const QList<LlamadaEnviada> busqueda = p.Llamadas(QStringLiteral("frmServiciosPromociones2_Serv_Buscar2"));
        QCOMPARE(busqueda.size(), 1);
        // Place 19 carries the number of the open template and place 20 a "0", the "no" that was
        // answered. The same place holds "1" when new services are to be found.
        QCOMPARE(busqueda[0].argumentos.value(19), QStringLiteral("1"));
        QCOMPARE(busqueda[0].argumentos.value(20), QStringLiteral("0"));
        QCOMPARE(v.grdServiciosAfectados->MaxRows(), servicios);
        // The stretches without values are the new ones; a stored one is not.
        const QPoint b = I::Bloque(v.Matriz, "101", "125", "CA");
        // Stretch 101-125 has values in template 1, so the reload must not take it for new.
        // Stretch 117-125 has none stored and is marked.
        QVERIFY(!v.Matriz.Celda(b.y(), b.x(), 1).TramoNuevo);
        const QPoint n = I::Bloque(v.Matriz, "117", "125", "CA");
        QVERIFY(v.Matriz.Celda(n.y(), n.x(), 1).TramoNuevo);
        // After a change of criterion the question is not asked and "1" is sent.
        Pruebas::LimpiarGanchos();
        p.odbc.Textos.clear();
        // Two clicks leave the day as it was, yet the criteria count as changed. The editor goes
        // by the change and not by a comparison with the stored template, so it searches without
        // asking.
        v.chkDias[0]->click();
        v.chkDias[0]->click();
        I::Buscar(v);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QCOMPARE(p.Llamadas(QStringLiteral("frmServiciosPromociones2_Serv_Buscar2")).value(0).argumentos.value(20), QStringLiteral("1"));
    }

    // The validity of a stored template changed in the shown editor. Any
    // change empties the services and their count until the next search; an
    // end one day before the start is refused by the save and the search
    // alike, and mended it is searched again; an end equal to the start is
    // searched and saved.
    void laVigenciaCambiadaSeBuscaDeNuevo_data()
    {
        QTest::addColumn<int>("dias");   // the end, from the start
        QTest::newRow("hasta igual a desde") << 0;
        QTest::newRow("hasta un día antes") << -1;
    }
    void laVigenciaCambiadaSeBuscaDeNuevo()
    {
        namespace I = tst_PromocionesInterno;
        QFETCH(int, dias);
        PreciosDePrueba p;
        // The day is the first one from today on with a service of template 1. Limiting the
        // validity to it is therefore sure to find something, which a fixed day would not
        // guarantee.
        const QDate dia = QDate::fromString(
            p.Valor("SELECT date(min(s.Fecha)) FROM PromocionesPlantillasServicios ps JOIN Servicios s ON s.ServicioId = "
                    "ps.ServicioId WHERE ps.Empresa = 'ZOL' AND ps.Numero = 1 AND date(s.Fecha) >= '"
                    + I::Hoy(p).toString(Qt::ISODate) + "'"),
            Qt::ISODate);
        QVERIFY2(dia.isValid(), "the demo's template 1 of ZOL covers no service from today on");
        const auto texto = [](const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
        frmServiciosPromociones2 v;
        I::Abrir(v, 1, QStringLiteral("1"));
        QVERIFY(Usuario::Mostrar(&v));
        v.SSIndexTab1->setCurrentIndex(0);
        // The label must agree with the grid at any moment: "5 servicios" for five rows and no
        // text at all for none, not "0 servicios".
        const auto contados = [&v] {
            const int n = v.grdServiciosAfectados->MaxRows();
            return v.lblCantidad->text() == (n > 0 ? QString::number(n) + QStringLiteral(" servicios") : QString());
        };
        QVERIFY(v.grdServiciosAfectados->MaxRows() > 0 && contados());
        const QString guardada = "SELECT date(FechaDesde) || ' ' || date(FechaHasta) FROM PromocionesPlantillas "
                                 "WHERE Empresa = 'ZOL' AND Numero = 1";
        const QString antes = p.Valor(guardada);
        // The start moves first while the end is still the stored one, twelve days after today.
        // The range stays in order, and the emptying of the grid can be checked apart from any
        // refusal.
        QVERIFY(Usuario::EscribirSobre(v.fpFechaDesde, texto(dia)) && Usuario::Tab());
        QCOMPARE(v.grdServiciosAfectados->MaxRows(), 0);
        QVERIFY(contados());
        QVERIFY(Usuario::EscribirSobre(v.fpFechaHasta, texto(dia.addDays(dias))) && Usuario::Tab());
        // An end before the start may be typed without a message. The order of the dates is
        // checked by the save and by the search, not on leaving the field.
        QVERIFY(Pruebas::TomarTextosMostrados().isEmpty());
        p.odbc.Textos.clear();
        const QString invertida = QStringLiteral("La fecha de finalización de la promoción debe ser mayor o igual que la de inicio");
        if (dias < 0) {
            // The grid is empty at this point, and still the message is about the dates and not
            // about the missing services. The order of the dates is looked at before the services
            // are.
            QVERIFY(Usuario::Pulsar(v.cmdAceptar));
            QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{invertida});
            QCOMPARE(Usuario::Foco(), v.fpFechaHasta);
            QVERIFY(Usuario::Pulsar(v.cmdBuscar));
            QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{invertida});
            QCOMPARE(p.Llamadas(QStringLiteral("frmServiciosPromociones2_Serv_Buscar2")).size(), 0);
            QCOMPARE(p.Llamadas(QStringLiteral("Servicios_Promos_Plant_InsUpd")).size(), 0);
            // The stored validity is as it was, and the two counts above are zero: neither refusal
            // got as far as the server.
            QCOMPARE(p.Valor(guardada), antes);
            QVERIFY(!v.cmdAceptar->isHidden());
            QCOMPARE(v.fpFechaHasta->text(), texto(dia.addDays(dias)));
            // Mended, the end is searched again: no question, the services come back.
            QVERIFY(Usuario::EscribirSobre(v.fpFechaHasta, texto(dia)) && Usuario::Tab());
        }
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        QVERIFY(Pruebas::TomarTextosMostrados().isEmpty());
        const QList<LlamadaEnviada> busqueda = p.Llamadas(QStringLiteral("frmServiciosPromociones2_Serv_Buscar2"));
        // One search for both rows of data. The one refused for its dates sent nothing, so it must
        // not count.
        QCOMPARE(busqueda.size(), 1);
        // Start and end are the same day, and 23:59 on the second makes it a whole day. Without
        // the time the range would be the single instant of midnight.
        QCOMPARE(busqueda[0].argumentos.mid(8, 2),
                 (QStringList{dia.toString(QStringLiteral("MM/dd/yyyy")), dia.toString(QStringLiteral("MM/dd/yyyy")) + " 23:59"}));
        QCOMPARE(busqueda[0].argumentos.value(20), QStringLiteral("1"));
        const int hallados = v.grdServiciosAfectados->MaxRows();
        QVERIFY2(hallados > 0, qPrintable("no service found on " + texto(dia)));
        QVERIFY(contados());
        // FechaC begins with the date as month/day/year, so its first ten characters are enough. A
        // service of the old validity left in the grid would have another day there.
        for (int f = 1; f <= hallados; ++f)
            QCOMPARE(FuncionesVarias::GrillaDatoLeer(v.grdServiciosAfectados, QStringLiteral("FechaC"), f).value_or(QString()).left(10),
                     dia.toString(QStringLiteral("MM/dd/yyyy")));
        // The row with the wrong end stops after being searched again; the save is covered by the
        // row whose end equals its start.
        if (dias < 0)
            return;
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v.cmdAceptar));
        QCOMPARE(Pruebas::TomarTextosMostrados().last(), QStringLiteral("La Promoción fue grabada y Aplicada a los servicios"));
        QCOMPARE(p.Valor(guardada), dia.toString(Qt::ISODate) + " " + dia.toString(Qt::ISODate));
    }

    // The header stands where it stands whatever the mode: "Vigencia" and
    // the template's data take the same place and width for a new
    // template, one to modify and one consulted with its creator shown.
    void laCabeceraNoSeMueveSegunElModo()
    {
        namespace I = tst_PromocionesInterno;
        PreciosDePrueba p;
        QList<QRect> vigencias, datos;
        // A separate editor is made for each mode, because changing the mode of an open one would
        // not show how it lays itself out when it is loaded.
        for (const int modo : {0, 1, 2}) {
            frmServiciosPromociones2 v;
            I::Abrir(v, modo, modo == 0 ? QStringLiteral("0") : QStringLiteral("1"));
            QVERIFY(Usuario::Mostrar(&v));
            QCOMPARE(v.sspModifico->isVisible(), modo != 0);
            // The position is translated to the editor's own coordinates, since that of a frame
            // within its parent would not change if the parent moved. With the size beside it the
            // rectangle covers place, width and height.
            vigencias << QRect(v.fraVigencia->mapTo(&v, QPoint()), v.fraVigencia->size());
            datos << QRect(v.fraPromocionDatos->mapTo(&v, QPoint()), v.fraPromocionDatos->size());
        }
        QCOMPARE(vigencias[1], vigencias[0]);
        QCOMPARE(vigencias[2], vigencias[0]);
        QCOMPARE(datos[1], datos[0]);
        QCOMPARE(datos[2], datos[0]);
    }

    // The services and their detail share the tab's width: neither scrolls
    // sideways, nor cuts a header, while the other has room to spare.
    void losServiciosYSuDetalleSeRepartenElAncho()
    {
        namespace I = tst_PromocionesInterno;
        PreciosDePrueba p;
        frmServiciosPromociones2 v;
        I::Abrir(v, 1, QStringLiteral("1"));
        QVERIFY(Usuario::Mostrar(&v));
        v.SSIndexTab1->setCurrentIndex(0);
        vaSpread* servicios = v.grdServiciosAfectados;
        vaSpread* detalle = v.grdServiciosParadas;
        QVERIFY2(servicios->MaxRows() > 0 && detalle->MaxRows() > 0, "the demo's template 1 of ZOL covers no service");
        // The header's length is the sum of its columns. When that fits in the viewport the grid
        // has nothing to scroll sideways.
        const auto entera = [](const vaSpread* g) { return g->horizontalHeader()->length() <= g->viewport()->width(); };
        const int total = v.divServicios->width() - v.divServicios->handleWidth();
        // This is a condition of the test and not of the layout: if the two grids together needed
        // more than the splitter offers, no sharing could avoid a scroll bar. It has its own
        // message for that reason.
        QVERIFY2(servicios->AnchoSinDesplazar(true) + detalle->AnchoSinDesplazar(true) <= total,
                 "the editor's services and their route need more than its width");
        // The widths settle as Qt delivers the resize and layout events, so the check is repeated
        // until it holds or time runs out. A plain QVERIFY could look too soon.
        QTRY_VERIFY(entera(servicios) && entera(detalle));
        // The detail widens to list the service's promotions, and narrows
        // again to the route with neither grid scrolling.
        const int angosto = detalle->width();
        QVERIFY(Usuario::Pulsar(v.chkVerPromosServ));
        QTRY_VERIFY(detalle->width() > angosto);
        const int ancho = detalle->width();
        QVERIFY(Usuario::Pulsar(v.chkVerPromosServ));
        // The comparison is with the wide state and not with the first width, to the pixel. That
        // both grids are whole again is what the next check asks for.
        QTRY_VERIFY(detalle->width() < ancho);
        QTRY_VERIFY(entera(servicios) && entera(detalle));
    }

    // Empty positioning runs (VL) and off-line runs (FL) are never promoted,
    // as the board refuses to promote them: the search leaves them out, and a
    // service made one after the search is not saved with the template.
    void losVaciosYFueraDeLineaNoSePromocionan()
    {
        namespace I = tst_PromocionesInterno;
        PreciosDePrueba p;
        const QDate hoy = I::Hoy(p);
        // The condition names the table as s, so it can be put into any query here that calls
        // Servicios by that name. Keeping it in one place makes the service that is changed, the
        // ones counted and the ones searched belong to the same range.
        const QString rango = QStringLiteral("s.Empresa = 'ZOL' AND s.Linea = 'L010' AND s.Calidad = 'SC' "
                                             "AND date(s.Fecha) BETWEEN '%1' AND '%2'")
                                  .arg(hoy.addDays(1).toString(Qt::ISODate), hoy.addDays(7).toString(Qt::ISODate));
        // An active service of the range made an off-line run, beside the demo's empty run V102.
        p.Sql("UPDATE Servicios SET Estado = 'FL' WHERE ServicioId = (SELECT min(ServicioId) FROM Servicios s WHERE "
              + rango + " AND s.Estado = 'AC')");
        // At least one empty run must be in the range. Without it the search could find the right
        // number without leaving anything out.
        QVERIFY(p.Valor("SELECT count(*) FROM Servicios s WHERE " + rango + " AND s.Estado = 'VL'").toInt() > 0);
        const int promocionables =
            p.Valor("SELECT count(*) FROM Servicios s WHERE " + rango + " AND s.Estado IN ('AC', 'IN')").toInt();
        // One of these services is turned into an empty run further on, and the template has to
        // keep at least one other to be saved.
        QVERIFY(promocionables > 1);

        frmServiciosPromociones2 v;
        I::Abrir(v, 0);
        QVERIFY(Usuario::Mostrar(&v));
        v.SSIndexTab1->setCurrentIndex(0);
        QVERIFY(Usuario::EscribirSobre(v.cmbLineas, QStringLiteral("L010")));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::EscribirSobre(v.cmbCalidades, QStringLiteral("SC")));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::EscribirSobre(v.fpFechaDesde, hoy.addDays(1).toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::EscribirSobre(v.fpFechaHasta, hoy.addDays(7).toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(Usuario::Tab());
        for (QCheckBox* dia : v.chkDias)
            if (!dia->isChecked())
                QVERIFY(Usuario::Clic(dia));
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        QVERIFY(Pruebas::TomarTextosMostrados().isEmpty());
        vaSpread* g = v.grdServiciosAfectados;
        // The search must return the AC and IN services and no more. The off-line run made above
        // and the empty run are in the same line, quality and dates, so only their state can leave
        // them out.
        QCOMPARE(g->MaxRows(), promocionables);
        QStringList ids;
        for (int f = 1; f <= g->MaxRows(); ++f) {
            const QString servicio = FuncionesVarias::GrillaDatoLeer(g, QStringLiteral("Servicio"), f).value_or(QString());
            QVERIFY2(servicio != "V102", qPrintable(servicio));
        }

        // Another user turns a found service into an empty run before the save reaches the server.
        const QString id = p.Valor("SELECT min(ServicioId) FROM Servicios s WHERE " + rango + " AND s.Estado = 'AC'");
        // The change runs just before the save's call reaches the server, after the editor has
        // listed the service and made its own checks. It captures the demo and the id by
        // reference, so both have to outlive it, as they do in this test.
        AntesDeLlamada otro(QStringLiteral("Servicios_Promos_Plant_InsUpd"),
                            [&] { p.Sql("UPDATE Servicios SET Estado = 'VL' WHERE ServicioId = " + id); });
        QVERIFY(Usuario::EscribirSobre(v.txtNombre, QStringLiteral("Semana sin vacíos")));
        QVERIFY(Usuario::Tab());
        v.cmbEstados->setCurrentIndex(0);
        v.Matriz.Aplicar(MatrizTramos::Linea::Promocion, Importe::DeUnidades(-5), QStringLiteral("%"), QString(), false);
        QVERIFY(Usuario::Pulsar(v.cmdAceptar));
        const QStringList mostrados = Pruebas::TomarTextosMostrados();
        QVERIFY(!mostrados.isEmpty());
        QCOMPARE(mostrados.last(), QStringLiteral("La Promoción fue grabada y Aplicada a los servicios"));
        // One time says that the change was really made and that the save was sent once. With zero
        // the count below would be wrong for another reason.
        QCOMPARE(otro.Veces(), 1);
        const QString guardados = "FROM PromocionesPlantillasServicios ps JOIN Servicios s ON s.ServicioId = ps.ServicioId "
                                  "WHERE ps.Empresa = 'ZOL' AND ps.Numero = 3";
        // One fewer than the search found: the service that became empty in between is left out,
        // and the save goes through for the rest.
        QCOMPARE(p.Valor("SELECT count(*) " + guardados).toInt(), promocionables - 1);
        QCOMPARE(p.Valor("SELECT count(*) " + guardados + " AND s.Estado IN ('VL', 'FL', 'SE')"), QString("0"));

        // Opened again to search its own services, the template finds none of them either.
        frmServiciosPromociones2 m;
        I::Abrir(m, 1, QStringLiteral("3"));
        QVERIFY(Usuario::Mostrar(&m));
        m.SSIndexTab1->setCurrentIndex(0);
        // "No" to the question about new services makes the search keep to those of the template,
        // which is the case wanted here.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(Usuario::Pulsar(m.cmdBuscar));
        QCOMPARE(m.grdServiciosAfectados->MaxRows(), promocionables - 1);
    }

    void inactivaSoloConfirmaYUnLoteFallidoDejaEditar()
    {
        namespace I = tst_PromocionesInterno;
        PreciosDePrueba p;
        frmServiciosPromociones2 v;
        I::Abrir(v, 0);
        const QDate hoy = I::Hoy(p);
        I::Criterios(v, hoy.addDays(1), hoy.addDays(7), QStringLiteral("SC"));
        I::Buscar(v);
        v.txtNombre->setText(QStringLiteral("Inactiva"));
        // The second state is the inactive one, stored as "D". The confirmation then says that no
        // service will be affected.
        v.cmbEstados->setCurrentIndex(1);
        v.Matriz.Aplicar(MatrizTramos::Linea::Abierto, Importe::DeUnidades(-3), QStringLiteral("%"), QStringLiteral("A"), false);
        // A kind the server does not know fails the whole batch: nothing stored, still editable.
        const QPoint b = I::Bloque(v.Matriz, "101", "125", "SC");
        // The cell is the kind of the open fare, two rows down and one column to the right of the
        // block's corner. The value is put straight into the matrix because a click would go round
        // the kinds the grid knows.
        v.Matriz.FijarValor(b.y() + 2, b.x() + 1, 1, QStringLiteral("X"));
        v.cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados().value(0),
                 QStringLiteral("Esta promoción no va a estar afectada a ningun servicio\n¿ Confirma esta promoción ?"));
        QVERIFY(Pruebas::TextosMostrados().size() >= 2);
        QVERIFY(!v.cmdAceptar->isHidden());
        // Still the two templates of the demo. The fault is in one stretch out of many, and
        // neither the others nor the template may stay behind.
        QCOMPARE(p.Valor("SELECT count(*) FROM PromocionesPlantillas WHERE Empresa = 'ZOL'"), QStringLiteral("2"));
        // Mended, it saves inactive; the earlier-format question is never asked for it.
        v.Matriz.FijarValor(b.y() + 2, b.x() + 1, 1, QStringLiteral("%"));
        Pruebas::LimpiarGanchos();
        v.cmdAceptar->click();
        // Two texts and no more: the confirmation and the result. The same editor is used, so this
        // also shows that a failed batch doesn't spoil the next attempt.
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{QStringLiteral("Esta promoción no va a estar afectada a ningun servicio\n¿ Confirma esta promoción ?"),
                              QStringLiteral("La promoción fue grabada pero está desafectada a los servicios")}));
        QCOMPARE(p.Valor("SELECT Estado FROM PromocionesPlantillas WHERE Empresa = 'ZOL' AND Numero = 3"), QStringLiteral("D"));
        // The open fare was given to the stretches in general and not to one alone, so many rows
        // are expected. A save that kept just the first would give 1.
        QVERIFY(p.Valor("SELECT count(*) FROM PromocionesPlantillasTramos WHERE Empresa = 'ZOL' AND Numero = 3").toInt() > 10);
    }

    void lasAgenciasDeDosTramosSeGrabanConLaPlantilla()
    {
        namespace I = tst_PromocionesInterno;
        PreciosDePrueba p;
        frmServiciosPromociones2 v;
        I::Abrir(v, 1, QStringLiteral("1"));
        // No mark yet: refused, no dialog.
        bool abierto = false;
        // The script does nothing but note that the window opened. It is meant not to run, and for
        // that reason it is cleared afterwards: left in place, it could serve the opening that
        // follows.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosPromociones2Agencias"), [&](QWidget*) { abierto = true; });
        v.cmdAgenciasTramos->click();
        QVERIFY(!abierto);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Debe seleccionar al menos un tramo")});
        Plataforma::GanchoModal::Limpiar();
        Pruebas::LimpiarGanchos();

        const QPoint a = I::Bloque(v.Matriz, "101", "137", "CA");
        const QPoint b = I::Bloque(v.Matriz, "137", "125", "CA");
        // The mark goes on the stretch of the current cell, so the cell is moved first. The last
        // one marked, 137-125, stays current, and the agencies grid is compared with it at the
        // end.
        for (const QPoint& q : {a, b}) {
            v.grdTramos->SetCeldaActual(q.y(), q.x());
            v.grdTramos->MarcarCombinacion();
        }
        QStringList marcadas, sinAgencia;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosPromociones2Agencias"), [&](QWidget* w) {
            auto* d = static_cast<frmServiciosPromociones2Agencias*>(w);
            d->fpCodigo->setText(QStringLiteral("ZZZ"));
            d->cmdBuscar->click();
            // The texts are copied at this moment, after the search for a code that doesn't exist
            // and before the next one. The comparison waits until the window is closed.
            sinAgencia = Pruebas::TextosMostrados();
            // The code is emptied before the name is used; otherwise both would limit the search
            // and it would find nothing again.
            d->fpCodigo->setText(QString());
            d->fpNombre->setText(QStringLiteral("tráfico"));
            d->cmdBuscar->click();
            QVERIFY(d->grdAgencias->MaxRows() >= 3);
            d->chkSeleccionartodos->setChecked(true);
            // A click unticks its own row and the box, the others stay ticked.
            const int ultima = d->grdAgencias->MaxRows();
            // The signal is sent as the grid would send it for a click in column 2 of the last
            // row. The box for all has to go off with it, as it would no longer be true.
            Q_EMIT d->grdAgencias->Click(2, ultima);
            QVERIFY(!d->chkSeleccionartodos->isChecked());
            // What is expected from here on comes from the grid and not from a fixed number: the
            // codes still ticked, one fewer than the rows.
            for (int f = 1; f <= d->grdAgencias->MaxRows(); ++f)
                if (Celda(d->grdAgencias, "Sel", f) == QLatin1String("1"))
                    marcadas << Celda(d->grdAgencias, "Codigo", f).trimmed();
            QCOMPARE(marcadas.size(), ultima - 1);
            // The searches of the window are left out of the record, so the list read after it
            // closes is the batch of "Aceptar" and its reading back.
            p.odbc.Textos.clear();
            d->cmdAceptar->click();
        });
        v.cmdAgenciasTramos->click();
        QCOMPARE(sinAgencia, QStringList{QStringLiteral("La agencia no existe o está anulada")});
        const QList<LlamadaEnviada> lote = p.Llamadas();
        QStringList orden;
        for (const LlamadaEnviada& l : lote)
            orden << l.procedimiento;
        // First the leftovers go: agencies, stretches and what the two marked stretches had. Then
        // the ticked agencies and the two stretches are loaded, they are combined, and the result
        // is read for the grid. Combining before loading would work on empty or old lists.
        QStringList esperado{"Servicios_Promos_Agencias_AG_tmpBaja", "Servicios_Promos_Agencias_TR_tmpBaja",
                             "Servicios_Promos_Agencias_tmpBaja", "Servicios_Promos_Agencias_tmpBaja"};
        for (int i = 0; i < marcadas.size(); ++i)
            esperado << QStringLiteral("Servicios_Promos_Agencias_AG_tmpAlta");
        esperado << "Servicios_Promos_Agencias_TR_tmpAlta" << "Servicios_Promos_Agencias_TR_tmpAlta"
                 << "Servicios_Promos_Agencias_tmpGenerar" << "Servicios_Promos_Agencias_tmpGrilla";
        QCOMPARE(orden, esperado);
        // The agencies grid shows those of the current stretch (the last one marked).
        QCOMPARE(v.grdAgenciasTramos->MaxRows(), marcadas.size());
        // The save stores them with the template, beside the agencies it had.
        Pruebas::LimpiarGanchos();
        v.cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados().value(Pruebas::TextosMostrados().size() - 1),
                 QStringLiteral("La Promoción fue grabada y Aplicada a los servicios"));
        // Stretch 101-137 ends with as many agencies as were ticked, while 101-125, which was not
        // marked, keeps its two. The change is limited to the marked stretches.
        QCOMPARE(p.Valor("SELECT count(*) FROM PromocionesPlantillasAgencias WHERE Empresa = 'ZOL' AND Numero = 1 AND Origen = '101' "
                         "AND Destino = '137'")
                     .toInt(),
                 marcadas.size());
        QCOMPARE(p.Valor("SELECT count(*) FROM PromocionesPlantillasAgencias WHERE Empresa = 'ZOL' AND Numero = 1 AND Origen = '101' "
                         "AND Destino = '125'"),
                 QStringLiteral("2"));
        // The demo has this template at version 2, so saving it again makes 3.
        QCOMPARE(p.Valor("SELECT Version FROM PromocionesPlantillas WHERE Empresa = 'ZOL' AND Numero = 1"), QStringLiteral("3"));
    }
    void unLoteQueNoPasaNoSeDaPorHechoYUnaComillaViajaComoTexto()
    {
        namespace I = tst_PromocionesInterno;
        PreciosDePrueba p;
        frmServiciosPromociones2 v;
        I::Abrir(v, 0);
        const QDate hoy = I::Hoy(p);
        I::Criterios(v, hoy.addDays(1), hoy.addDays(7), QStringLiteral("SC"));
        I::Buscar(v);
        v.cmbEstados->setCurrentIndex(1);
        v.Matriz.Aplicar(MatrizTramos::Linea::Promocion, Importe::DeUnidades(-5), QStringLiteral("%"), QStringLiteral("A"), false);
        // A name no call can carry: the batch never runs and gives no answer row.
        v.txtNombre->setText(QStringLiteral("Semana \U0001F600"));
        Pruebas::LimpiarGanchos();
        v.cmdAceptar->click();
        // No answer row is not taken as success: the editor says so, stays editable and keeps mode
        // 0. A save that looked only for an error would have reported the template as stored.
        QCOMPARE(Pruebas::TextosMostrados().value(Pruebas::TextosMostrados().size() - 1),
                 QStringLiteral("La promoción no fue grabada: el servidor no dio respuesta"));
        QVERIFY(!v.cmdAceptar->isHidden());
        QCOMPARE(v.TipoOperacion, 0);
        QCOMPARE(p.Valor("SELECT count(*) FROM PromocionesPlantillas WHERE Empresa = 'ZOL'"), QStringLiteral("2"));

        // The agencies of a stretch: a batch that does not go through leaves the dialog open, not done.
        const QPoint b = I::Bloque(v.Matriz, "101", "125", "SC");
        v.grdTramos->SetCeldaActual(b.y(), b.x());
        v.grdTramos->MarcarCombinacion();
        // The two start at the values the test must not end with. If the window's script never
        // ran, the checks after it would fail instead of passing by chance.
        bool exito = true, visible = false;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosPromociones2Agencias"), [&](QWidget* w) {
            auto* d = static_cast<frmServiciosPromociones2Agencias*>(w);
            d->cmdBuscar->click();
            QVERIFY(d->grdAgencias->MaxRows() > 0);
            QString nombreSel = QStringLiteral("Sel"), nombreCodigo = QStringLiteral("Codigo");
            const int sel = FuncionesVarias::GrillaBuscarColumna(d->grdAgencias, nombreSel);
            const int codigo = FuncionesVarias::GrillaBuscarColumna(d->grdAgencias, nombreCodigo);
            // One row is ticked and its code replaced by a character that the call can't carry.
            // The window's own check of a ticked agency is met, and it is the batch that doesn't
            // go through.
            d->grdAgencias->SetText(sel, 1, QStringLiteral("1"));
            d->grdAgencias->SetText(codigo, 1, QStringLiteral("\U0001F600"));
            p.odbc.Textos.clear();
            d->cmdAceptar->click();
            // Both are read before "Cancelar", while the window is as "Aceptar" left it. After the
            // cancel it would be closed in any case and would prove nothing.
            exito = d->Exito();
            visible = d->isVisible();
            d->cmdCancelar->click();
        });
        v.cmdAgenciasTramos->click();
        QVERIFY(!exito);
        QVERIFY(visible);
        // The reading of the result is the last call of a good batch; none of it may appear here,
        // since nothing was generated.
        QCOMPARE(p.Llamadas(QStringLiteral("Servicios_Promos_Agencias_tmpGrilla")).size(), 0);
        Plataforma::GanchoModal::Limpiar();

        // A pasted quote is only a character of the name and the comment.
        v.txtNombre->setText(QStringLiteral("Promo d'Invierno'); --"));
        v.txtComentario->setText(QStringLiteral("O'Higgins"));
        Pruebas::LimpiarGanchos();
        v.cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados().value(Pruebas::TextosMostrados().size() - 1),
                 QStringLiteral("La promoción fue grabada pero está desafectada a los servicios"));
        // The quotes are stored as they were written and end neither the text nor the statement.
        // The stretches still have their -5 % from before the first attempt, and the number is 3
        // because that attempt stored nothing.
        QCOMPARE(p.Valor("SELECT Nombre || '|' || Comentario FROM PromocionesPlantillas WHERE Empresa = 'ZOL' AND Numero = 3"),
                 QStringLiteral("Promo d'Invierno'); --|O'Higgins"));
    }

    // A template made as an office makes it (line L010 in Semicama for one day, 15 % off Retiro - Santa Fe,
    // active) is found on each service it was applied to: its fares window quotes the stretch at the
    // promoted one-way fare, the cell marked as a promotion's, the round trip it leaves alone as it was; its
    // "Promociones" window lists the template with the stretch it promotes.
    void unaPlantillaGrabadaSeVeEnLasTarifasYLasPromocionesDelServicio()
    {
        namespace I = tst_PromocionesInterno;
        PreciosDePrueba p;
        const QDate dia = I::Hoy(p).addDays(1);
        const QString nombre = QStringLiteral("Santa Fe un día");
        {
            frmServiciosPromociones2 v;
            I::Abrir(v, 0);
            QVERIFY(Usuario::Mostrar(&v));
            // Start and end are tomorrow, so the template touches the services of a single day and
            // one of them can be followed through both windows.
            QVERIFY(I::TeclearCriterios(v, dia, dia));
            QVERIFY(Pruebas::TomarTextosMostrados().isEmpty());
            QVERIFY2(v.grdServiciosAfectados->MaxRows() > 0, "the demo has no service of line L010 in SC tomorrow");
            QVERIFY(Usuario::Completar(v.txtNombre, nombre));
            QVERIFY(Usuario::Elegir(v.cmbEstados, QStringLiteral("Activa")) && Usuario::Tab());
            const QPoint a = I::Bloque(v.Matriz, "101", "117", "SC");
            QVERIFY2(a.x() > 0, "the demo's line L010 has no stretch 101-117 in SC");
            v.SSIndexTab1->setCurrentIndex(1);
            QVERIFY(I::TeclearEnTramo(v.grdTramos, a.y(), a.x(), QStringLiteral("-15")));
            // Two answers are left ready, one for the confirmation and one for the question about
            // the earlier format, should tomorrow's services bring it up.
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(v.cmdAceptar));
            QCOMPARE(Pruebas::TomarTextosMostrados().last(), QStringLiteral("La Promoción fue grabada y Aplicada a los servicios"));
        }
        const QString numero = p.Valor("SELECT Numero FROM PromocionesPlantillas WHERE Empresa = 'ZOL' AND Nombre = '" + nombre + "'");
        const QString id = p.Valor("SELECT min(ServicioId) FROM PromocionesPlantillasServicios WHERE Empresa = 'ZOL' AND Numero = " + numero);
        // A template saved without services would give an empty id, and the queries below would
        // ask for nothing in particular.
        QVERIFY(!id.isEmpty());
        const QString servicio = p.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + id);
        // The departure is taken as day/month/year with the time, the form in which both windows
        // receive it. The fares object gets the same moment as year-month-day.
        const QString salida = p.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id);

        // What the stretch costs without promotions, as the server quotes it.
        clsTarifas sin;
        sin.Empresa = QStringLiteral("ZOL");
        sin.Servicio = servicio;
        sin.Fecha = QDateTime::fromString(salida, QStringLiteral("dd/MM/yyyy HH:mm")).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        sin.Agencia = QStringLiteral("RET001");
        sin.Origen = QStringLiteral("101");
        sin.Destino = QStringLiteral("117");
        // The fare without promotions is asked of the server for the same service, agency and
        // stretch, before loading. The template is already applied by now, so without this the
        // base would have the 15 % off it and the comparison would discount it twice.
        sin.NoIncluirPromociones = true;
        sin.CargarTarifas();
        QVERIFY(sin.Existe(QStringLiteral("SC"), QString(), QString()));
        // The fare belongs to the list above, which must exist as long as the pointer is used.
        // From it the expected value is worked out in ten-thousandths of a peso, adding half a
        // peso before the division: 1010 at 85 % is 858.50, and with the half added it gives 859.
        const clsTarifa* base = sin.Item(clsTarifas::ArmarCodigo(QStringLiteral("SC"), QString(), QString()));
        // 85 % of it, to the peso.
        const Importe promovida = Importe::DeUnidades((base->TarifaIda.Por(85).Diezmilesimos() / 100 + 5000) / Importe::Escala);

        frmServiciosTarifas t;
        t.EmpresaServicio = QStringLiteral("ZOL");
        t.Camino = p.Valor("SELECT Recorrido FROM Servicios WHERE ServicioId = " + id);
        t.Fecha = salida;
        t.Servicio = servicio;
        QVERIFY(t.Cargar());
        QVERIFY(Usuario::Mostrar(&t));
        QVERIFY(Usuario::Completar(t.cboAgencias_Items, QStringLiteral("RET001")));
        QVERIFY(Usuario::Completar(t.cboParadaOrigen, QStringLiteral("101")));
        QVERIFY(Usuario::Completar(t.cboParadaDestino, QStringLiteral("117")));
        QVERIFY(Usuario::Pulsar(t.cmdBuscar));
        vaSpread* g = t.grdTarifas;
        int fila = 0;
        // The loop ends at the first row for "TODAS" in quality SC, the general fare. Rows of
        // other qualities or for particular cases could have another price for the same stretch.
        for (int f = 1; f <= g->MaxRows() && fila == 0; ++f)
            if (g->GetText(1, f).contains(QStringLiteral("TODAS")) && g->GetText(3, f).startsWith(QStringLiteral("SC - ")))
                fila = f;
        QVERIFY2(fila > 0, "no general fare of SC for 101-117");
        // Column 4 is the one-way fare, and it has both the promoted price and the background that
        // marks a promotion. Checking the colour as well tells a promoted fare from one that
        // happens to cost the same.
        QCOMPARE(g->GetText(4, fila), promovida.Mostrado());
        QCOMPARE(g->Efectivo(4, fila).fondo, QColor(212, 212, 0));
        // The round trip in column 5 is the sum of the two fares without promotion, on the
        // ordinary background. The template gave the round trip no value, so a discount here would
        // have leaked from the one-way fare.
        QCOMPARE(g->GetText(5, fila), (base->TarifaIda + base->TarifaVuelta).Mostrado());
        QCOMPARE(g->Efectivo(5, fila).fondo, QColor(212, 212, 212));

        frmPromociones pr;
        pr.Empresa = QStringLiteral("ZOL");
        pr.Servicio = servicio;
        pr.Fecha = salida;
        pr.ServicioID = id;
        QVERIFY(pr.Cargar());
        QVERIFY(Usuario::Mostrar(&pr));
        QStringList filas;
        // A row is put together from its number, its name and the stretch with its value, so the
        // three have to be right in the same row and not scattered over several.
        for (int f = 1; f <= pr.grdPromociones->MaxRows(); ++f)
            filas << pr.grdPromociones->GetText(1, f).trimmed() + u'|' + pr.grdPromociones->GetText(2, f).trimmed() + u'|'
                         + pr.grdPromociones->GetText(3, f).trimmed();
        // The list is searched and not compared whole, because the service may have promotions of
        // other templates. If the row is missing, the message shows the ones there are.
        QVERIFY2(filas.contains(numero + QStringLiteral("|Plantilla: ") + nombre + QStringLiteral("|101-117 SC -15.00 %")),
                 qPrintable(filas.join(u'\n')));
    }
};

// The class is declared in a source file and has Q_OBJECT, so the code that moc makes for it is
// included below. Without that include its meta-object would be undefined and Qt Test would have
// no slots to run.
ZOLM_PRUEBA(PruebaPromociones)

#include "tst_Promociones.moc"
