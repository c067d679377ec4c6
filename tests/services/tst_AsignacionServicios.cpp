// Values set on many services of the board's last search, as the user sets
// them: the six modes of the bulk attribute dialog, the services the server
// refused, the departure orders, the departure order number of one service,
// and the agreed hours and kilometres (pre-selection, blank fields, every
// row saved, their bounds); each save refused by the server.
#include "Pruebas.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "HerramientasDePrueba.h"
#include "RechazoServidor.h"
#include "TableroDePrueba.h"
#include "Usuario.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "services/tools/frmReintegrosPlantillasAsi.h"
#include "services/tools/frmServiciosHorasKmsPactados.h"
#include "services/tools/frmServiciosOrdenSalida.h"
#include "services/tools/frmServiciosOrdenSalidaAutomatico.h"

namespace {
namespace AsignacionPrueba {

using HerramientasDePrueba::Llamador;

// The board's search of a day of the demo company, which the dialogs list.
QDate BuscarDiaEnTablero(SesionTablero& s)
{
    // The day is two days after the program's own clock, not the machine's, and it is used for
    // both bounds, so the search covers a single date. It goes back to the caller because the
    // database checks must filter by that same date.
    const QDate dia = RelojSistema::Hoy().addDays(2);
    auto t = s.Tablero();
    t->TE_Sercod->clear();
    t->Te_fec_desde->SetFecha(dia);
    t->TE_fec_hasta->SetFecha(dia);
    t->BuscarServicios();
    return dia;
}

// Returns a column's position by its heading, so the tests don't depend on the order of the
// columns. The search gets a local copy of the title, which leaves the caller's constant
// untouched. A result above 0 is what the tests take as found.
int Columna(const vaSpread* g, const QString& titulo)
{
    QString nombre = titulo;
    return FuncionesVarias::GrillaBuscarColumna(g, nombre);
}

// A grid row's service, as the tables find it.
QString Donde(const vaSpread* g, int fila, const QDate& dia)
{
    // The fragment begins with a space so that a caller can put it straight after "SELECT column".
    // Code and hour come from the cells, while the date comes from the day searched. It must be
    // built while the grid is still there; the tests keep the text and query with it after the
    // window has closed.
    return " FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '" + g->GetText(Columna(g, "Codigo"), fila).trimmed()
         + "' AND strftime('%H:%M', Fecha) = '" + g->GetText(Columna(g, "Hora"), fila).trimmed() + "' AND date(Fecha) = '"
         + dia.toString(Qt::ISODate) + "'";
}

// The service of a grid row as a call names it: its code, and its departure's time.
bool EsLaFila(const QStringList& argumentos, const vaSpread* g, int fila)
{
    // The third argument carries date and hour together, so only its end is compared: "05/03/2030
    // 08:30" matches a row whose hour is "08:30". The date needs no check here because the list
    // holds a single day. A call with too few arguments yields an empty code and doesn't match a
    // row that has one.
    return argumentos.value(1).trimmed() == g->GetText(Columna(g, "Codigo"), fila).trimmed()
        && argumentos.value(2).trimmed().endsWith(g->GetText(Columna(g, "Hora"), fila).trimmed());
}

// A row of the list as the refusal names it.
QString Nombre(const vaSpread* g, int fila)
{
    return g->GetText(Columna(g, "Codigo"), fila).trimmed() + ' ' + g->GetText(Columna(g, "Fecha"), fila).trimmed() + ' '
         + g->GetText(Columna(g, "Hora"), fila).trimmed();
}

// Every service of the day on sale, by departure, with an expression.
QString DelDia(SesionTablero& s, const QDate& dia, const QString& expresion)
{
    // The inner query sorts and the outer one joins, giving one value per service, such as
    // "8,8,10.5". group_concat skips NULL, so a service without a value shortens the list, and a
    // comparison against one value per grid row then fails.
    return s.Valor("SELECT group_concat(v, ',') FROM (SELECT " + expresion + " AS v FROM Servicios WHERE Empresa = 'ZOL' "
                   "AND Estado <> 'SE' AND date(Fecha) = '" + dia.toString(Qt::ISODate) + "' ORDER BY Fecha, Servicio)");
}

// The agreed hours and kilometres dialog as the board opens it: of a day's
// search, on one service (none when the code is empty).
std::unique_ptr<Ventana> HorasKms(Llamador& tablero, const QDate& dia, const QString& codigo = QString(),
                                  const QString& hora = QString())
{
    // The window receives a pointer to the caller's Llamador, where the tests later read Exito.
    // The tests declare that object before the window, so it is destroyed after it.
    auto v = RegistroVentanas::Crear("frmServiciosHorasKmsPactados", &tablero);
    v->Fijar("Empresa", "ZOL").Fijar("EmpresaServicio", "ZOL");
    // Code and date are set together or not at all. The date carries the hour after a space, as in
    // "05/03/2030 08:30"; without a code the window gets neither and opens with no row selected.
    if (!codigo.isEmpty())
        v->Fijar("CodigoServicio", codigo).Fijar("FechaServicio", dia.toString("dd/MM/yyyy") + " " + hora);
    return v;
}

} // namespace AsignacionPrueba
} // namespace

namespace Ap = AsignacionPrueba;

// Each test drives its window inside the callback given to Mostrar and checks the stored data once
// that returns. A QVERIFY or QCOMPARE that fails inside the callback leaves only the callback, so
// the test goes on; that is why results are copied to outer variables whose starting values make
// the later checks fail too. Methods ending in _data supply the rows for the test of the same
// name.
class PruebaAsignacionServicios : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The row gives the property that selects the mode, the texts the window must show, the grid
    // column that changes and the column of Servicios that must be stored. The last value, largo,
    // says how many leading characters of a combo entry form its code.
    void lasSeisModalidades_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<int>("largo");
        QTest::newRow("plantilla") << "ModificacionPlantilla" << "Plantillas de Reintegros" << "Plantillas reintegros"
                                   << "Plantilla Reintegros" << "PlantillaReintegros" << 3;
        QTest::newRow("línea") << "ModificacionLinea" << "Líneas" << "Líneas" << "Linea" << "Linea" << 4;
        QTest::newRow("pool") << "ModificacionPool" << "Pool" << "Pool" << "Pool" << "Pool" << 3;
        QTest::newRow("características") << "ModificacionInformacionPlantilla" << "Características de Servicios"
                                         << "Características de servicios" << "Informacion Plantilla" << "InfoPlantilla" << 3;
        // A largo of 0 means the code has no fixed width here: it is the entry's text up to the
        // first space.
        QTest::newRow("grupos") << "ModificarServiciosGrupos" << "Grupos de Servicios" << "Grupos" << "Grupos" << "Grupo" << 0;
        QTest::newRow("clases") << "ModificarServiciosClases" << "Clases de Servicios" << "Clase" << "Clases" << "Clase" << 0;
    }
    void lasSeisModalidades()
    {
        QFETCH(QString, modo);
        QFETCH(QString, titulo);
        QFETCH(QString, etiqueta);
        QFETCH(QString, columna);
        QFETCH(QString, campo);
        QFETCH(int, largo);
        SesionTablero s;
        const QDate dia = Ap::BuscarDiaEnTablero(s);
        Ap::Llamador tablero;
        auto v = RegistroVentanas::Crear("frmReintegrosPlantillasAsi", &tablero);
        // The mode is a property whose name comes from the test row. The temporary byte array
        // behind constData lives until the end of the statement, so the pointer is good for the
        // call but must not be kept in a variable.
        v->Fijar(modo.toLatin1().constData(), true).Fijar("Empresa", "ZOL");
        // The cast is unchecked: the name given to the registry and the type written here must
        // change together.
        auto* w = static_cast<frmReintegrosPlantillasAsi*>(v.get());
        QString codigo, donde;
        const bool abierta = HerramientasDePrueba::Mostrar(*v, [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(w));
            QCOMPARE(w->windowTitle(), titulo);
            QCOMPARE(w->lblTitulo->text(), etiqueta);
            vaSpread* g = w->grdPrincipal;
            QVERIFY2(g->MaxRows() > 0, "la demo no tiene servicios de ZOL en dos días");
            QVERIFY(w->cmbPlantillas->count() > 0);
            QCOMPARE(w->lblCatering->isVisible(), campo == "InfoPlantilla");
            const int col = Ap::Columna(g, columna);
            QVERIFY(col > 0);
            donde = Ap::Donde(g, 1, dia);
            const QString elegido = w->cmbPlantillas->itemText(w->cmbPlantillas->count() - 1);
            // With a largo of 3, the entry "12 Norte" gives "12 ", which is trimmed when compared;
            // with 0 it gives "12" at once. The last entry of the combo is used, whatever the demo
            // data holds there.
            codigo = largo > 0 ? elegido.trimmed().left(largo) : elegido.section(' ', 0, 0);
            QVERIFY(Usuario::ClicCelda(g, Ap::Columna(g, "Codigo"), 1));
            QVERIFY(Usuario::Elegir(w->cmbPlantillas, elegido));
            QVERIFY(Usuario::Pulsar(w->cmdAplicar));
            QCOMPARE(g->GetText(col, 1), elegido);
            // "Aplicar" changes only the grid: the cell shows the whole entry, not just its code,
            // and "Cambio" turns to "1" for the row. The database is written later, by "Aceptar".
            QCOMPARE(g->GetText(Ap::Columna(g, "Cambio"), 1), "1");
            // Only this mode has catering and a CNRT code, each with its own apply button. They
            // act on the row still selected from before, so both must be pressed before "Aceptar".
            if (campo == "InfoPlantilla") {
                QVERIFY(Usuario::Elegir(w->cmbCatering, w->cmbCatering->itemText(1)));
                QVERIFY(Usuario::Pulsar(w->cmdAplicarCatering));
                QVERIFY(Usuario::Completar(w->fpCodigoCNRT, "123"));
                QVERIFY(Usuario::Pulsar(w->cmdAplicarCodigoCNRT));
            }
            QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        });
        QVERIFY(!abierta);
        // A clean save shows no message at all; if one appears, its text becomes the failure
        // message.
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join('\n')));
        QCOMPARE(tablero.Exito, QVariant(true));
        // A pool goes as its code's first characters; the server finds the pool they begin.
        QCOMPARE(s.Valor("SELECT trim(" + campo + ")" + donde).left(codigo.trimmed().size()), codigo.trimmed());
        // The second catering entry is stored as 2 and the typed code as 123, which the query
        // joins with a space.
        if (campo == "InfoPlantilla")
            QCOMPARE(s.Valor("SELECT Catering || ' ' || CodigoIdentificacion" + donde), "2 123");
    }

    // Two services chosen and given a value; the server refuses one (its
    // answer: the window lists it, stores the other and closes) or the
    // whole batch (a driver error: its message alone, the window stays with
    // the values applied and nothing is stored).
    void losServiciosRechazadosSeListan_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<int>("forma");
        using F = RechazoServidor::Forma;
        // Each entry holds the mode, the stored procedure that saves it and the column it changes.
        // The two server error rows further down pick entries 1 and 5 by position, so reordering
        // this list would make their names false.
        const QList<QStringList> modos = {{"ModificacionPlantilla", "Personal_Reintegros_PlantAsi", "PlantillaReintegros"},
                                          {"ModificacionLinea", "Servicios_Lineas_Asi", "Linea"},
                                          {"ModificacionPool", "Servicios_AcuerdosComerciales_Asi", "Pool"},
                                          {"ModificacionInformacionPlantilla", "Servicios_Info_Plantilla_Asi", "InfoPlantilla"},
                                          {"ModificarServiciosGrupos", "Servicios_Grupos_Servicios_Asi", "Grupo"},
                                          {"ModificarServiciosClases", "Servicios_Clases_Servicios_Asi", "Clase"}};
        // All six modes are tried with a refusal in the server's answer, and only two of them with
        // a driver error, which makes eight rows. The form travels as an int and is cast back in
        // the test.
        for (const QStringList& m : modos)
            QTest::newRow(qPrintable(m[0] + ", su respuesta")) << m[0] << m[1] << m[2] << int(F::Respuesta);
        QTest::newRow("línea, un error del servidor") << modos[1][0] << modos[1][1] << modos[1][2] << int(F::Error);
        QTest::newRow("clases, un error del servidor") << modos[5][0] << modos[5][1] << modos[5][2] << int(F::Error);
    }
    void losServiciosRechazadosSeListan()
    {
        QFETCH(QString, modo);
        QFETCH(QString, procedimiento);
        QFETCH(QString, campo);
        QFETCH(int, forma);
        SesionTablero s;
        const QDate dia = Ap::BuscarDiaEnTablero(s);
        Ap::Llamador tablero;
        auto v = RegistroVentanas::Crear("frmReintegrosPlantillasAsi", &tablero);
        v->Fijar(modo.toLatin1().constData(), true).Fijar("Empresa", "ZOL");
        auto* w = static_cast<frmReintegrosPlantillasAsi*>(v.get());
        const bool error = RechazoServidor::Forma(forma) == RechazoServidor::Forma::Error;
        const QString mensaje = "Otro usuario cambió el servicio";
        // These are filled inside the callback, while the grid can still be read, and compared
        // after the window has gone.
        QString primero, segundo, antes1, antes2, nombre2, elegido;
        QStringList mostrados, aplicado;
        bool abierta = false;
        int rechazadas = 0;
        HerramientasDePrueba::Mostrar(*v, [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(w));
            vaSpread* g = w->grdPrincipal;
            QVERIFY2(g->MaxRows() > 1, "la demo no tiene dos servicios de ZOL en dos días");
            primero = Ap::Donde(g, 1, dia);
            segundo = Ap::Donde(g, 2, dia);
            nombre2 = Ap::Nombre(g, 2);
            // The values before the save are read here, with NULL turned into an empty text, so
            // that "unchanged" can be checked later in the same form.
            antes1 = s.Valor("SELECT coalesce(" + campo + ", '')" + primero);
            antes2 = s.Valor("SELECT coalesce(" + campo + ", '')" + segundo);
            QVERIFY(ElegirFilas(g, Ap::Columna(g, "Codigo"), 1, 2));
            elegido = w->cmbPlantillas->itemText(w->cmbPlantillas->count() - 1).trimmed();
            QVERIFY(Usuario::Elegir(w->cmbPlantillas, elegido));
            QVERIFY(Usuario::Pulsar(w->cmdAplicar));
            // The marks of the two rows are kept in two stages: positions 0 and 1 are taken before
            // "Aceptar", and positions 2 and 3 are added afterwards only if the window stays open.
            aplicado = HerramientasDePrueba::ColumnaGrilla(g, "Cambio").mid(0, 2);
            RechazoServidor r(procedimiento, mensaje, RechazoServidor::Forma(forma), 2);
            // The refusal applies only to the call that names the second row, so the first row's
            // save gets through. This is what lets the test tell a batch that keeps the other
            // service from one that undoes it.
            r.Cuando([g](const QStringList& a) { return Ap::EsLaFila(a, g, 2); });
            // Cleared just before the save, so that the texts collected afterwards are those of
            // "Aceptar" alone.
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(w->cmdAceptar));
            rechazadas = r.Rechazadas();
            mostrados = Pruebas::TextosMostrados();
            abierta = w->isVisible();
            // Both the texts and the visibility are taken before this point, because leaving
            // through "Cancelar" asks a question and closes the window. The answer has to be set
            // before the button is pressed.
            if (abierta) {
                aplicado << HerramientasDePrueba::ColumnaGrilla(g, "Cambio").mid(0, 2);
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::Pulsar(w->cmdCancelar));
            }
        });
        QCOMPARE(rechazadas, 1);
        QCOMPARE(aplicado.mid(0, 2), (QStringList{"1", "1"}));
        QCOMPARE(s.Valor("SELECT coalesce(" + campo + ", '')" + segundo), antes2);
        if (error) {
            QCOMPARE(mostrados, QStringList{mensaje});
            QVERIFY(abierta);
            QCOMPARE(aplicado.mid(2), (QStringList{"1", "1"}));
            // The first row was not the one refused, yet it must also hold its old value: a driver
            // error undoes the whole batch.
            QCOMPARE(s.Valor("SELECT coalesce(" + campo + ", '')" + primero), antes1);
            // The false comes from leaving through "Cancelar"; a refused save by itself leaves
            // Exito unset, as unaGrabacionRechazadaQuedaAbierta checks.
            QCOMPARE(tablero.Exito, QVariant(false));
            return;
        }
        QCOMPARE(mostrados, QStringList{"No se pudieron modificar los siguientes servicios:\r" + nombre2 + ": " + mensaje});
        QVERIFY(!abierta);
        // At most three characters are compared, or fewer if the code is shorter: "12 Norte"
        // compares 2 and "ABCD Centro" compares 3. The explicit qsizetype lets std::min take the
        // literal and the size as one type.
        const int largo = int(std::min<qsizetype>(3, elegido.section(' ', 0, 0).size()));
        QCOMPARE(s.Valor("SELECT trim(coalesce(" + campo + ", ''))" + primero).left(largo), elegido.left(largo));
        QCOMPARE(tablero.Exito, QVariant(true));
    }

    // Every row of the list chosen: the kilometres typed reach each service
    // of the day; the hours left blank change none.
    void lasHorasYKmsPactados()
    {
        SesionTablero s;
        const QDate dia = Ap::BuscarDiaEnTablero(s);
        // Both keys run in descending order, so this is the last service of the day, and its row
        // must be the last of the grid. The result looks like "101|08:30" and is split at the bar.
        const QString primero = s.Valor("SELECT Servicio || '|' || strftime('%H:%M', Fecha) FROM Servicios WHERE Empresa = "
                                        "'ZOL' AND Estado <> 'SE' AND date(Fecha) = '" + dia.toString("yyyy-MM-dd") +
                                        "' ORDER BY Fecha DESC, Servicio DESC LIMIT 1");
        // Read before the window opens, to prove at the end that blank hours left each service's
        // value alone.
        const QString horas = Ap::DelDia(s, dia, "HorasPactadas");
        Ap::Llamador tablero;
        auto v = Ap::HorasKms(tablero, dia, primero.section('|', 0, 0), primero.section('|', 1));
        auto* w = static_cast<frmServiciosHorasKmsPactados*>(v.get());
        int filas = 0;
        const bool abierta = HerramientasDePrueba::Mostrar(*v, [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(w));
            vaSpread* g = w->grdPrincipal;
            filas = g->MaxRows();
            QVERIFY2(filas >= 3, "la demo no tiene tres servicios de ZOL en dos días");
            // The board's service is the one selected, on its hour.
            QCOMPARE(g->FilasSeleccionadas(), QList<int>{filas});
            QCOMPARE(g->ActiveCol(), Ap::Columna(g, "Hora"));
            QVERIFY(ElegirFilas(g, Ap::Columna(g, "Codigo"), 1, filas));
            QCOMPARE(g->FilasSeleccionadas().size(), filas);
            // Tab leaves the field before "Aplicar" is pressed. The grid then shows the number
            // with two decimals, "812.50", while the database gives it back as 812.5.
            QVERIFY(Usuario::Escribir(w->fpKmsPactados, "812.5") && Usuario::Tab());
            QVERIFY(Usuario::Pulsar(w->cmdAplicar));
            QCOMPARE(HerramientasDePrueba::ColumnaGrilla(g, "Kms. Pact").first(), "812.50");
            QCOMPARE(HerramientasDePrueba::ColumnaGrilla(g, "Kms. Pact").last(), "812.50");
            QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        });
        QVERIFY(!abierta);
        QCOMPARE(tablero.Exito, QVariant(true));
        // With three rows the expected text is "812.5,812.5,812.5". The comparison therefore also
        // requires the grid to list exactly as many services as the query finds.
        QCOMPARE(Ap::DelDia(s, dia, "KmsPactados"), QStringList(QList<QString>(filas, "812.5")).join(','));
        QCOMPARE(Ap::DelDia(s, dia, "HorasPactadas"), horas);
    }

    // The hours typed at the field's bounds: zero, a minus sign and a third
    // decimal that the field does not take, the largest number it holds and
    // an eighth digit it does not; what it shows is what every row stores.
    void lasHorasEnLasCotasDelCampo_data()
    {
        // tecleado is what the user types, campo what the field shows after Tab, and guardadas the
        // text the database returns for each row, without padded decimals.
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("guardadas");
        QTest::newRow("cero") << "0" << "0" << "0";
        QTest::newRow("doce y media") << "12.5" << "12.5" << "12.5";
        QTest::newRow("el signo menos") << "-1" << "1" << "1";
        // The last digit is dropped as it is typed, not rounded: 12.345 stays at 12.34 and does
        // not become 12.35.
        QTest::newRow("un tercer decimal") << "12.345" << "12.34" << "12.34";
        QTest::newRow("el mayor") << "9999999.99" << "9999999.99" << "9999999.99";
        QTest::newRow("un octavo dígito") << "99999999" << "9999999" << "9999999";
    }
    void lasHorasEnLasCotasDelCampo()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, campo);
        QFETCH(QString, guardadas);
        SesionTablero s;
        const QDate dia = Ap::BuscarDiaEnTablero(s);
        Ap::Llamador tablero;
        // No service is named, so nothing comes preselected and the rows are chosen by hand below.
        auto v = Ap::HorasKms(tablero, dia);
        auto* w = static_cast<frmServiciosHorasKmsPactados*>(v.get());
        QStringList mostrados;
        QString enCampo;
        int filas = 0;
        const bool abierta = HerramientasDePrueba::Mostrar(*v, [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(w));
            vaSpread* g = w->grdPrincipal;
            filas = g->MaxRows();
            QVERIFY(ElegirFilas(g, Ap::Columna(g, "Codigo"), 1, filas));
            QVERIFY(Usuario::Escribir(w->fpHorasPactadas, tecleado) && Usuario::Tab());
            // Read after Tab, once the field has been left, and before "Aplicar" passes it to the
            // grid.
            enCampo = w->fpHorasPactadas->text();
            QVERIFY(Usuario::Pulsar(w->cmdAplicar));
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(w->cmdAceptar));
            mostrados = Pruebas::TextosMostrados();
        });
        QCOMPARE(enCampo, campo);
        QVERIFY2(mostrados.isEmpty(), qPrintable(mostrados.join('|')));
        QVERIFY(!abierta);
        QCOMPARE(Ap::DelDia(s, dia, "HorasPactadas"), QStringList(QList<QString>(filas, guardadas)).join(','));
    }

    // A save the server refuses keeps the window with the values applied and
    // tells the board nothing; a second "Aceptar" stores them, and the window
    // opened again shows them.
    void unaGrabacionRechazadaQuedaAbierta()
    {
        SesionTablero s;
        const QDate dia = Ap::BuscarDiaEnTablero(s);
        const QString servicio = s.Valor("SELECT Servicio || '|' || strftime('%H:%M', Fecha) FROM Servicios WHERE Empresa = "
                                         "'ZOL' AND Estado <> 'SE' AND date(Fecha) = '" + dia.toString("yyyy-MM-dd") +
                                         "' ORDER BY Fecha, Servicio LIMIT 1");
        const QString codigo = servicio.section('|', 0, 0);
        // This fragment has no leading space, unlike the one from Donde, so its callers end
        // "SELECT KmsPactados " with one. It matches the full stored date, seconds included.
        const QString dondeElServicio = "FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '" + codigo + "' AND Fecha = '" +
                                        dia.toString("yyyy-MM-dd") + " " + servicio.section('|', 1) + ":00'";
        const QString kmsAntes = s.Valor("SELECT KmsPactados " + dondeElServicio);
        // If the service already had 812.5, a refused save and a stored one would look the same,
        // so the test stops here.
        QVERIFY(kmsAntes != "812.5");
        // Gives the kilometres of the selected row, and an empty text unless exactly one row is
        // selected. Comparing it with "812.50" thus also checks that the window preselected a
        // single service.
        const auto kmsDelServicio = [](frmServiciosHorasKmsPactados* w) {
            vaSpread* g = w->grdPrincipal;
            const QList<int> filas = g->FilasSeleccionadas();
            return filas.size() == 1 ? g->GetText(Ap::Columna(g, "Kms. Pact"), filas.first()) : QString();
        };
        Ap::Llamador tablero;
        auto v = Ap::HorasKms(tablero, dia, codigo, servicio.section('|', 1));
        auto* w = static_cast<frmServiciosHorasKmsPactados*>(v.get());
        int rechazadas = 0;
        QStringList mostrados;
        const bool abierta = HerramientasDePrueba::Mostrar(*v, [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(w));
            QVERIFY(Usuario::Escribir(w->fpKmsPactados, "812.5"));
            QVERIFY(Usuario::Tab());
            QVERIFY(Usuario::Pulsar(w->cmdAplicar));
            QCOMPARE(kmsDelServicio(w), QString("812.50"));
            Pruebas::LimpiarGanchos();
            {
                // There is no condition on the row, so each save call is refused while this object
                // lives. The block around it matters: it ends the refusal before the second
                // "Aceptar", which must succeed.
                RechazoServidor r("Servicios_HorasKms_Modificar2", "El servicio fue modificado por otro usuario",
                                  RechazoServidor::Forma::Error);
                QVERIFY(Usuario::Pulsar(w->cmdAceptar));
                rechazadas = r.Rechazadas();
            }
            mostrados = Pruebas::TextosMostrados();
            QVERIFY(w->isVisible());
            QCOMPARE(kmsDelServicio(w), QString("812.50"));
            QCOMPARE(s.Valor("SELECT KmsPactados " + dondeElServicio), kmsAntes);
            // Exito is still an invalid QVariant, which is different from false: the caller has
            // been told neither success nor cancellation.
            QVERIFY(!tablero.Exito.isValid());
            QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        });
        QVERIFY(!abierta);
        // The test does not fix how many calls a save makes, so at least one refusal is enough,
        // but only one message may be shown for it.
        QVERIFY(rechazadas >= 1);
        QCOMPARE(mostrados.size(), 1);
        QVERIFY(mostrados.first().contains("El servicio fue modificado por otro usuario"));
        QCOMPARE(tablero.Exito, QVariant(true));
        QCOMPARE(s.Valor("SELECT KmsPactados " + dondeElServicio), QString("812.5"));

        Ap::Llamador otra;
        auto v2 = Ap::HorasKms(otra, dia, codigo, servicio.section('|', 1));
        QString releido;
        HerramientasDePrueba::Mostrar(*v2, [&](QWidget*) {
            // The kilometres are read on entering the callback, before any user action, so they
            // are what the new window loaded by itself.
            releido = kmsDelServicio(static_cast<frmServiciosHorasKmsPactados*>(v2.get()));
            QVERIFY(Usuario::Mostrar(v2.get()));
            QVERIFY(Usuario::Pulsar(static_cast<frmServiciosHorasKmsPactados*>(v2.get())->cmdCancelar));
        });
        QCOMPARE(releido, QString("812.50"));
    }

    // With no row selected, "Aplicar" warns and leaves the grid as it was. "Cancelar" then asks
    // first: "No" keeps the window open, and "Yes" closes it with Exito false and nothing stored.
    void aplicarSinSeleccionYSalirPreguntando()
    {
        SesionTablero s;
        const QDate dia = Ap::BuscarDiaEnTablero(s);
        const QString horas = Ap::DelDia(s, dia, "HorasPactadas");
        Ap::Llamador tablero;
        auto v = Ap::HorasKms(tablero, dia);
        auto* w = static_cast<frmServiciosHorasKmsPactados*>(v.get());
        QStringList pasos, columna;
        const bool abierta = HerramientasDePrueba::Mostrar(*v, [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(w));
            columna = HerramientasDePrueba::ColumnaGrilla(w->grdPrincipal, "Hrs. Pact");
            QVERIFY(w->grdPrincipal->FilasSeleccionadas().isEmpty());
            QVERIFY(Usuario::Escribir(w->fpHorasPactadas, "12") && Usuario::Tab());
            QVERIFY(Usuario::Pulsar(w->cmdAplicar));
            pasos << Pruebas::TextosMostrados();
            Plataforma::GanchoMensajes::Responder(vb::vbNo);
            QVERIFY(Usuario::Pulsar(w->cmdCancelar));
            pasos << (w->isVisible() ? "sigue" : "cerrada");
            // The texts are not cleared between steps, so this list holds the first warning again
            // followed by the exit question. That is why the warning appears twice in the expected
            // steps, once on each side of "sigue".
            pasos << Pruebas::TextosMostrados();
            QCOMPARE(HerramientasDePrueba::ColumnaGrilla(w->grdPrincipal, "Hrs. Pact"), columna);
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(w->cmdCancelar));
        });
        QVERIFY(!abierta);
        QCOMPARE(pasos, QStringList({"Debe seleccionar algún servicio para poder Aplicar", "sigue",
                                     "Debe seleccionar algún servicio para poder Aplicar",
                                     "Atención: Si no presionó el botón 'Aceptar' se perderán los últimos cambios realizados.  "
                                     "¿Desea salir?"}));
        QCOMPARE(tablero.Exito, QVariant(false));
        QCOMPARE(Ap::DelDia(s, dia, "HorasPactadas"), horas);
    }

    // The order typed for the second row (ten characters at most: an
    // eleventh is not taken) is stored for that service alone; the server
    // refuses one row (listed, the other stored) or the batch (its error
    // alone, the window open with the order applied, nothing stored).
    void elOrdenDeSalidaDeLasFilasElegidas_data()
    {
        // como is empty when the server accepts, "respuesta" when it refuses the row and "error"
        // for a driver error. guardado matters only in the accepted case; the refused ones are
        // compared with the value read beforehand.
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("como");
        QTest::addColumn<QString>("guardado");
        QTest::newRow("diez caracteres") << "Dársena 17" << "" << "Dársena 17";
        // The eleven characters typed lose their final 8, leaving the ten of "Dársena 17"; the
        // accented letter counts as one.
        QTest::newRow("once caracteres") << "Dársena 178" << "" << "Dársena 17";
        QTest::newRow("una fila rechazada") << "Dársena 7" << "respuesta" << "";
        QTest::newRow("un error del servidor") << "Dársena 7" << "error" << "";
    }
    void elOrdenDeSalidaDeLasFilasElegidas()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, como);
        QFETCH(QString, guardado);
        SesionTablero s;
        const QDate dia = Ap::BuscarDiaEnTablero(s);
        Ap::Llamador tablero;
        auto v = RegistroVentanas::Crear("frmServiciosOrdenSalida", &tablero);
        v->Fijar("Empresa", "ZOL");
        auto* w = static_cast<frmServiciosOrdenSalida*>(v.get());
        QString donde, nombre, antes, enGrilla;
        QStringList mostrados;
        bool abierta = false;
        HerramientasDePrueba::Mostrar(*v, [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(w));
            vaSpread* g = w->grdPrincipal;
            QVERIFY2(g->MaxRows() > 1, "la demo no tiene dos servicios de ZOL en dos días");
            donde = Ap::Donde(g, 2, dia);
            nombre = Ap::Nombre(g, 2);
            antes = s.Valor("SELECT coalesce(OrdenSalida, '')" + donde);
            QVERIFY(Usuario::ClicCelda(g, Ap::Columna(g, "Codigo"), 2));
            QVERIFY(Usuario::EscribirSobre(w->fpOrdenSalida, tecleado) && Usuario::Tab());
            QVERIFY(Usuario::Pulsar(w->cmdAplicar));
            enGrilla = g->GetText(Ap::Columna(g, "OrdenSalida"), 2);
            // The optional lets the refusal exist only in some rows and still live until the
            // callback ends. An object declared inside the if would be gone before "Aceptar" is
            // pressed.
            std::optional<RechazoServidor> r;
            if (!como.isEmpty())
                r.emplace("Servicios_Orden_Salida_Asi", "Otro usuario eliminó el servicio",
                          como == "error" ? RechazoServidor::Forma::Error : RechazoServidor::Forma::Respuesta, 1)
                    .Cuando([g](const QStringList& a) { return Ap::EsLaFila(a, g, 2); });
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(w->cmdAceptar));
            mostrados = Pruebas::TextosMostrados();
            abierta = w->isVisible();
            if (abierta) {
                QCOMPARE(g->GetText(Ap::Columna(g, "OrdenSalida"), 2), enGrilla);
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::Pulsar(w->cmdCancelar));
            }
        });
        // A text of ten characters or fewer, such as "Dársena 7", comes through whole.
        QCOMPARE(enGrilla, tecleado.left(10));
        if (como.isEmpty()) {
            QVERIFY2(mostrados.isEmpty(), qPrintable(mostrados.join('|')));
            QCOMPARE(tablero.Exito, QVariant(true));
            QCOMPARE(s.Valor("SELECT OrdenSalida" + donde), guardado);
            return;
        }
        QCOMPARE(s.Valor("SELECT coalesce(OrdenSalida, '')" + donde), antes);
        if (como == "error") {
            QCOMPARE(mostrados, QStringList{"Otro usuario eliminó el servicio"});
            QVERIFY(abierta);
            QCOMPARE(tablero.Exito, QVariant(false));
            return;
        }
        QCOMPARE(mostrados, QStringList{"No se pudieron modificar los siguientes servicios:\r" + nombre + ": Otro usuario eliminó el servicio"});
        QVERIFY(!abierta);
        // A row refused by the server's answer still ends in true: the window lists it and closes
        // as after any save.
        QCOMPARE(tablero.Exito, QVariant(true));
    }

    // The departure order number of one service: the one the server gives,
    // or one typed; the server refuses (its answer, a driver error, or its
    // own check once another user changed the number meanwhile): its message
    // alone, the dialog open, the number as it was.
    void elNumeroDeOrdenQueDaElServidor_data()
    {
        // An empty manual keeps the number the server proposes. An empty mensaje means the save
        // must succeed; otherwise it is the only text that may appear.
        QTest::addColumn<QString>("manual");
        QTest::addColumn<QString>("como");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("el del servidor") << "" << "" << "";
        QTest::newRow("uno tecleado") << "4321" << "" << "";
        // No refusal is set up for this row, so the message comes from the program's own handling
        // of a zero, and the number must stay as it was.
        QTest::newRow("tecleado cero") << "0" << "" << "Debe indicar un Nro de Orden de Salida Manual.";
        QTest::newRow("su respuesta") << "" << "respuesta" << "El Nro. de Orden de Salida ya lo tiene otro servicio";
        QTest::newRow("un error del servidor") << "" << "error" << "Se perdió la conexión con el servidor";
        QTest::newRow("otro usuario lo cambió") << "4321" << "otro"
                                                << "Otro usuario cambió el Nro. de Orden de Salida del servicio: vuelva a abrir la ventana";
    }
    void elNumeroDeOrdenQueDaElServidor()
    {
        QFETCH(QString, manual);
        QFETCH(QString, como);
        QFETCH(QString, mensaje);
        SesionTablero s;
        // One text carries six fields: code, date, hour, first stop of the route padded to three
        // digits, current order number and id, as in "101|05/03/2030|08:30|007||55". The route
        // must not be null because the stop is taken from it.
        const QString fila = s.Valor("SELECT s.Servicio || '|' || strftime('%d/%m/%Y|%H:%M', s.Fecha) || '|' || "
                                     "printf('%03d', (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = "
                                     "s.Recorrido ORDER BY rp.Orden LIMIT 1)) || '|' || coalesce(s.NroOrdenSalida, '') || '|' || "
                                     "s.ServicioId FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Estado = 'AC' AND s.Recorrido IS NOT NULL "
                                     "ORDER BY s.Fecha DESC LIMIT 1");
        const QStringList d = fila.split('|');
        // split keeps empty parts, so a service without an order number still gives six fields;
        // fewer means that no service was found.
        QVERIFY2(d.size() == 6, "la demo no tiene un servicio de ZOL a la venta con recorrido");
        const QString numero = "SELECT coalesce(NroOrdenSalida, '') FROM Servicios WHERE ServicioId = " + d[5];
        const QString antes = s.Valor(numero);
        // This window is created directly, without the registry or a calling Llamador, so its data
        // are set as members and its result is read from its own Exito.
        frmServiciosOrdenSalidaAutomatico v;
        v.EmpresaServicio = "ZOL";
        v.ServicioCodigo = d[0];
        v.ServicioFecha = d[1];
        v.ServicioHora = d[2];
        v.ServicioCabeceraOrigen = d[3];
        // The number goes in as it was before the window opened. The "otro" row changes it in the
        // database after that, which is the conflict the save must detect.
        v.ServicioNroOrdenSalidaOri = d[4];
        QString tentativo;
        QStringList mostrados;
        bool abierta = false;
        HerramientasDePrueba::Mostrar(v, [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(&v));
            // Taken before any other action, since this proposed number is what must be stored
            // when none is typed.
            tentativo = v.txtNroOrdenSalidaTentativo->text();
            if (!manual.isEmpty()) {
                QVERIFY(Usuario::Pulsar(v.optNroOrdenSalidaAsigManual));
                QVERIFY(Usuario::Completar(v.fpNroOrdenSalida, manual));
            }
            // Both objects are declared outside the branches so that whichever is created is still
            // active when "Aceptar" makes its call.
            std::optional<RechazoServidor> r;
            std::optional<AntesDeLlamada> otro;
            // The other user's change runs just before the save's own call, when the window is
            // already open with the older number. Made any earlier, it might be taken as the
            // starting value.
            if (como == "otro")
                otro.emplace("Servicios_OrdenSalida_Automatico_Update", [&] {
                    QCOMPARE(s.servidor.EjecutarSql("UPDATE Servicios SET NroOrdenSalida = 77 WHERE ServicioId = " + d[5]), QString());
                });
            else if (!como.isEmpty())
                r.emplace("Servicios_OrdenSalida_Automatico_Update", mensaje,
                          como == "error" ? RechazoServidor::Forma::Error : RechazoServidor::Forma::Respuesta, 5);
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(v.cmdAceptar));
            mostrados = Pruebas::TextosMostrados();
            abierta = v.isVisible();
            if (abierta)
                QVERIFY(Usuario::Pulsar(v.cmdCancelar));
        });
        if (mensaje.isEmpty()) {
            QVERIFY2(v.Exito, qPrintable(mostrados.join('\n')));
            QVERIFY(!abierta);
            QVERIFY(tentativo.toInt() > 0);
            // The stored number is the one typed, 4321 in its row, or else exactly the one the
            // window proposed.
            QCOMPARE(s.Valor(numero), manual.isEmpty() ? tentativo : manual);
            return;
        }
        QCOMPARE(mostrados, QStringList{mensaje});
        QVERIFY(abierta);
        // After a conflict the other user's 77 must survive, which shows the save did not
        // overwrite it; in the other refusals the number is the one read at the start.
        QCOMPARE(s.Valor(numero), como == "otro" ? QString("77") : antes);
    }
};
// The .moc include that follows must stay: the class uses Q_OBJECT inside a .cpp, and that is how
// the code moc generates for it gets compiled.
ZOLM_PRUEBA(PruebaAsignacionServicios)
#include "tst_AsignacionServicios.moc"
