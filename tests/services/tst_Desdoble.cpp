// The split of a service: its lock, the stop lists as the user moves and
// copies stops, the new service's hour typed, the journey text, and the
// generation against the embedded server and its refusals.

#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>

#include "OperacionesDePrueba.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "services/derived/frmServicioDesdoble.h"

namespace {
namespace tst_DesdobleInterno {

// A demo service of journey 101 (nine stops) in a few days, as the board hands it over.
struct Servicio {
    // Id goes into the SQL of the tests and the other three into the window. Clave and Mostrada
    // hold the same departure text, as dd/mm/yyyy HH:MM, because the window takes the key date
    // (FechaServicio) and the date to show (Fecha) as separate properties.
    QString Id, Codigo, Clave, Mostrada;
};

// Takes the lowest matching ServicioId, then strips what would change how the window opens: stock
// brings a warning, a lock held by another user refuses the window its own, and sold segments
// colour the stops. Call it before inserting a test's own rows in these tables, since it deletes
// them for the chosen service.
Servicio Elegir(SesionOperaciones& s)
{
    const QString id = s.Valor("SELECT min(ServicioId) FROM Servicios WHERE Empresa = 'ZOL' AND Recorrido = 101 AND Estado = 'AC'"
                               " AND Fecha > " + Pruebas::AhoraSql(2) + " AND Vendidos >= 0");
    s.Sql("DELETE FROM ServiciosStock WHERE ServicioId = " + id);
    s.Sql("DELETE FROM ServiciosButacasEnVenta WHERE ServicioId = " + id);
    s.Sql("DELETE FROM ServiciosBloqueos WHERE ServicioId = " + id);
    s.Sql("DELETE FROM ServiciosButacasTramos WHERE ServicioId = " + id);
    s.Sql("UPDATE Servicios SET Reintegros = '' WHERE ServicioId = " + id);
    return {id, s.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + id),
            s.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id),
            s.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id)};
}

// The window receives a raw pointer to s.app, so the session must outlive it; the tests declare
// the session first, which destroys the window before it. Properties are set before Design,
// because by the time Abrir returns the window has already asked for the lock and filled its list
// from them.
std::unique_ptr<frmServicioDesdoble> Abrir(SesionOperaciones& s, const Servicio& sv, bool permisoClase = false)
{
    auto d = std::make_unique<frmServicioDesdoble>();
    d->Fijar("apl", QVariant::fromValue(static_cast<QObject*>(&s.app)))
        .Fijar("Empresa", "ZOL")
        .Fijar("Servicio", sv.Codigo)
        .Fijar("FechaServicio", sv.Clave)
        .Fijar("Fecha", sv.Mostrada)
        .Fijar("PermisoModificarClase", permisoClase);
    d->Design();
    return d;
}

// Marks rows straight on the grid, without mouse or keys. Rows count from 1, and rows already
// selected stay so, as nothing is cleared first.
void Seleccionar(vaSpread* g, std::initializer_list<int> filas)
{
    for (int f : filas)
        g->SetFilaSeleccionada(f, true);
}

// Row 0 holds the headings, so reading starts at 1. A cell that can't be read becomes an empty
// string instead of being skipped, which keeps the result as long as the grid has rows.
QStringList Columna(const vaSpread* g, const char* columna)
{
    QStringList r;
    for (int f = 1; f <= g->MaxRows(); ++f)
        r << FuncionesVarias::GrillaDatoLeer(g, QLatin1String(columna), f).value_or(QString()).trimmed();
    return r;
}

// Rows desde to hasta of a stop list chosen as a user does.
[[nodiscard]] bool ElegirParadas(vaSpread* g, int desde, int hasta)
{
    QString codigo = "Codigo";
    return ElegirFilas(g, FuncionesVarias::GrillaBuscarColumna(g, codigo), desde, hasta);
}

// Stops 6 to 9 moved to the new list and stop 5 copied there, by the mouse
// and the keys: each service runs five stops.
[[nodiscard]] bool PartirEnCincoComoUsuario(frmServicioDesdoble& d)
{
    // Order matters: moving rows 6 to 9 leaves 1 to 5 in place, so row 5 is still stop 5 when it
    // is copied. The original ends with 1-5 and the new service with 5-9, sharing stop 5, whose
    // time becomes the new departure. The && chain stops at the first gesture that fails.
    return ElegirParadas(d.griParadas, 6, 9) && Usuario::Pulsar(d.cmdMover) && ElegirParadas(d.griParadas, 5, 5)
        && Usuario::Pulsar(d.cmdCopiar);
}

// The split service's departure, empty when there is none.
QString Desdoblado(SesionOperaciones& s, const Servicio& sv)
{
    // The new code is a D in place of the first character of the original one. With no such
    // service, group_concat gives NULL and coalesce turns it into an empty string; with several,
    // the departures come joined by commas, which laRepeticionDeHorarioPideMinutos relies on.
    return s.Valor("SELECT coalesce(group_concat(strftime('%d/%m/%Y %H:%M', Fecha)), '') FROM Servicios WHERE Empresa = 'ZOL' "
                   "AND Servicio = 'D" + sv.Codigo.mid(1) + "'");
}

} // namespace tst_DesdobleInterno
} // namespace

class PruebaDesdoble : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this once before the first test, and cleanupTestCase once after the last, so
    // what they set up and restore spans the whole class and not a single test.
    void initTestCase()
    {
        VentanaPendiente::Limpiar();
        AbrirComoPendientes();
    }
    void cleanupTestCase() { RestaurarConstruidas(); }

    void elBloqueoSegunSuCodigo_data()
    {
        // preparacion is SQL run before the window opens, with %1 standing for the service id;
        // empty leaves the service free. The rows separate a warning from a refusal: stock shows a
        // message and the lock is still taken, while another user's lock shows one and it is not.
        QTest::addColumn<QString>("preparacion");
        QTest::addColumn<bool>("tomado");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("0 libre") << "" << true << "";
        QTest::newRow("3 con stock") << "INSERT INTO ServiciosStock (ServicioId, Agencia, Butacas) VALUES (%1, 'RET001', 4)" << true
                                     << "Hay butacas stockeadas para ese servicio";
        QTest::newRow("1 de otro") << "INSERT INTO ServiciosBloqueos VALUES (%1, 'ASI', 'OTRO', 'otra', " + Pruebas::AhoraSql() + ")" << false
                                   << "El servicio se encuentra momentaneamente bloqueado.  Por favor intente más tarde";
    }
    void elBloqueoSegunSuCodigo()
    {
        QFETCH(QString, preparacion);
        QFETCH(bool, tomado);
        QFETCH(QString, mensaje);
        SesionOperaciones s;
        const auto sv = tst_DesdobleInterno::Elegir(s);
        if (!preparacion.isEmpty())
            s.Sql(preparacion.arg(sv.Id));
        // The window opens after the preparation because opening is what tries the lock; a row
        // inserted later would not take part in the result.
        auto d = tst_DesdobleInterno::Abrir(s, sv);
        // A refused lock does not cancel the window: Cancel stays 0 and the nine stops are still
        // listed below, but the buttons and the menu entry that change the split are disabled.
        QCOMPARE(d->Leer("Cancel").toInt(), 0);
        QCOMPARE(d->BloqueoTomado(), tomado);
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        for (QWidget* w : std::initializer_list<QWidget*>{d->cmdDesdoblar, d->cmdMover, d->cmdCopiar, d->cmdBorrar})
            QCOMPARE(w->isEnabled(), tomado);
        QCOMPARE(d->mnuParadasCopiar->isEnabled(), tomado);
        QCOMPARE(d->griParadas->MaxRows(), 9);
        QCOMPARE(d->griParadasN->MaxRows(), 0);
        // Cancelling after a refused lock sends no unlock.
        s.LimpiarRegistro();
        d->cmdCancelar->click();
        QCOMPARE(s.Llamadas("Servicios_DesBloquear2").size(), tomado ? 1 : 0);
    }

    void elBloqueoSeDevuelveAlCerrar_data()
    {
        // forma picks the way out: 0 clicks Cancelar, 1 calls close() and any other value sends
        // the Alt+F4 keys to the window.
        QTest::addColumn<int>("forma");
        QTest::newRow("Cancelar") << 0;
        QTest::newRow("cuadro de cierre") << 1;
        QTest::newRow("Alt+F4") << 2;
    }
    void elBloqueoSeDevuelveAlCerrar()
    {
        QFETCH(int, forma);
        SesionOperaciones s;
        const auto sv = tst_DesdobleInterno::Elegir(s);
        auto d = tst_DesdobleInterno::Abrir(s, sv);
        QCOMPARE(s.Valor("SELECT Operacion FROM ServiciosBloqueos WHERE ServicioId = " + sv.Id), QString("DES"));
        // The window must really be shown, or the later check that it is no longer visible would
        // pass without anything having closed it.
        d->show();
        if (forma == 0)
            d->cmdCancelar->click();
        else if (forma == 1)
            d->close();
        else
            QTest::keyClick(d.get(), Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!d->isVisible());
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosBloqueos WHERE ServicioId = " + sv.Id), QString("0"));
        // The call count matters as well as the empty table: a button that unlocks and then closes
        // the window could send the unlock twice, and the table alone would not tell.
        const QStringList desbloqueos = s.Llamadas("Servicios_DesBloquear2");
        QCOMPARE(desbloqueos.size(), 1);
        QVERIFY(desbloqueos.first().contains("'DES'"));
        QCOMPARE(d->Leer("Exito").toBool(), false);
    }

    void copiarMoverEliminarYColores()
    {
        SesionOperaciones s;
        const auto sv = tst_DesdobleInterno::Elegir(s);
        // A passenger from stop 2 to stop 7.
        s.Sql("INSERT INTO ServiciosButacasTramos (ServicioId, Butaca, OrdenDesde, OrdenHasta, Estado) VALUES (" + sv.Id
              + ", 11, 2, 7, 'V')");
        auto d = tst_DesdobleInterno::Abrir(s, sv);
        // On a fresh list the row number equals the stop's order, so rows 7 and 9 are stops 7 and
        // 9. Seven rows stay behind: 1 to 6 and 8.
        tst_DesdobleInterno::Seleccionar(d->griParadas, {7, 9});
        d->Mover();
        QCOMPARE(tst_DesdobleInterno::Columna(d->griParadasN, "Orden"), (QStringList{"7", "9"}));
        QCOMPARE(d->griParadas->MaxRows(), 7);
        QString col = "Codigo";
        const int c = FuncionesVarias::GrillaBuscarColumna(d->griParadasN, col);
        // Seat 11 travels from stop 2 to stop 7. The new list has 7 but not 2, so the row of stop
        // 7 is tinted; nobody gets off at stop 9, so that row stays white.
        QCOMPARE(d->griParadasN->Efectivo(c, 1).fondo, QColor(192, 192, 255));   // boards at stop 2, left behind
        QCOMPARE(d->griParadasN->Efectivo(c, 2).fondo, QColor(Qt::white));
        // The same stop twice is refused once per row.
        d->FijarDireccion(true);
        // With the direction set to true, Copiar goes from the original list to the new one. Rows
        // 2 and 6 are still stops 2 and 6, since the rows taken out lay below them. They are
        // inserted by order, which pushes stop 7 down to row 3, and its tint goes because stop 2
        // is now there too.
        tst_DesdobleInterno::Seleccionar(d->griParadas, {2, 6});
        d->Copiar();
        QCOMPARE(tst_DesdobleInterno::Columna(d->griParadasN, "Orden"), (QStringList{"2", "6", "7", "9"}));
        QCOMPARE(d->griParadasN->Efectivo(c, 3).fondo, QColor(Qt::white));   // its boarding stop came along
        Pruebas::LimpiarGanchos();
        // One message is expected for the one row chosen. As Seleccionar clears nothing, this also
        // shows that row 6 is no longer selected after the earlier copy; it would have been
        // refused as well.
        tst_DesdobleInterno::Seleccionar(d->griParadas, {2});
        d->Copiar();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"La Parada ya existe "});
        // The new service leaves at its first stop's time.
        QCOMPARE(d->txtHoraN->Value(), tst_DesdobleInterno::Columna(d->griParadasN, "Horario").first());
        // Eliminar gives stops back to the original list once.
        tst_DesdobleInterno::Seleccionar(d->griParadasN, {1, 4});
        // Rows 1 and 4 of the new list are stops 2 and 9. Stop 2 had been copied and never left
        // the original, so it must not appear there twice; stop 9 had been moved, so it comes
        // back. Stop 7 is still missing from the original because it remains in the new list.
        d->Eliminar();
        QCOMPARE(tst_DesdobleInterno::Columna(d->griParadasN, "Orden"), (QStringList{"6", "7"}));
        QCOMPARE(tst_DesdobleInterno::Columna(d->griParadas, "Orden"), (QStringList{"1", "2", "3", "4", "5", "6", "8", "9"}));
        tst_DesdobleInterno::Seleccionar(d->griParadasN, {1, 2});
        d->Eliminar();
        QCOMPARE(d->griParadasN->MaxRows(), 0);
        // With no first stop to take the time from, the hour goes back to 00:00 instead of keeping
        // that of the last stop removed.
        QCOMPARE(d->txtHoraN->Value(), QString("00:00"));
    }

    // "Eliminar" with no stop of the new list chosen (the user chose stops of
    // the original service) removes nothing and says how a stop leaves the
    // original service; from the popup menu as from the button.
    void eliminarSinParadaDelNuevoLoDice_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::newRow("botón") << false;
        QTest::newRow("menú de la lista original") << true;
    }
    void eliminarSinParadaDelNuevoLoDice()
    {
        QFETCH(bool, menu);
        SesionOperaciones s;
        const auto sv = tst_DesdobleInterno::Elegir(s);
        auto d = tst_DesdobleInterno::Abrir(s, sv);
        tst_DesdobleInterno::Seleccionar(d->griParadas, {6, 7});
        d->Mover();
        // The selection is in the original list, after the move has left the new list with stops
        // but none chosen. That is the case in which a user may expect Eliminar to act on the
        // original service.
        tst_DesdobleInterno::Seleccionar(d->griParadas, {3});
        Pruebas::LimpiarGanchos();
        if (menu)
            d->mnuParadasEliminar->trigger();
        else
            d->cmdBorrar->click();
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"Eliminar quita las paradas seleccionadas en la lista del servicio nuevo. Para quitar "
                             "paradas del servicio original, páselas al servicio nuevo con \"Mover >>\"."});
        QCOMPARE(tst_DesdobleInterno::Columna(d->griParadas, "Orden"), (QStringList{"1", "2", "3", "4", "5", "8", "9"}));
        QCOMPARE(tst_DesdobleInterno::Columna(d->griParadasN, "Orden"), (QStringList{"6", "7"}));
        // The way the message names takes stop 3 off the original service.
        d->FijarDireccion(true);
        // Row 3 is not selected again: the refused Eliminar has to leave the user's selection as
        // it was, so that following the message's advice takes a single click.
        d->cmdMover->click();
        QCOMPARE(tst_DesdobleInterno::Columna(d->griParadas, "Orden"), (QStringList{"1", "2", "4", "5", "8", "9"}));
    }

    // The occupation panel opens above the two stop lists it covers.
    void elPanelDeOcupacionQuedaEncima()
    {
        SesionOperaciones s;
        const auto sv = tst_DesdobleInterno::Elegir(s);
        auto d = tst_DesdobleInterno::Abrir(s, sv);
        d->resize(1000, 680);
        d->show();
        // childAt, the geometry and the grab below depend on a window that is laid out and on
        // screen, hence the fixed size and the wait before anything is measured.
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        d->cmdConsultar->click();
        QVERIFY(d->panInfoAdicional->isVisible());
        for (QWidget* lista : {static_cast<QWidget*>(d->griParadas), static_cast<QWidget*>(d->griParadasN)}) {
            const QPoint centro = lista->mapTo(d.get(), lista->rect().center());
            // childAt gives the topmost visible child at that point. Either the panel itself or
            // something inside it will do; a list, or a part of one, means that the panel opened
            // underneath.
            QWidget* arriba = d->childAt(centro);
            QVERIFY2(arriba && (arriba == d->panInfoAdicional || d->panInfoAdicional->isAncestorOf(arriba)),
                     qPrintable(arriba ? arriba->objectName() + " " + arriba->metaObject()->className() : QString("nada")));
        }
        // Nothing of the lists shows through it: not the title of the new service's list.
        auto* marco = qobject_cast<QGroupBox*>(d->griParadasN->parentWidget());
        QVERIFY(marco);
        // An estimate of where the group box draws its title: the width of the text plus 16 pixels
        // for its margin, one line high, in window coordinates. The panel's geometry() is relative
        // to its parent, so the comparison below holds while the panel is a direct child of the
        // window.
        const QRect titulo(marco->mapTo(d.get(), QPoint(0, 0)),
                           QSize(marco->fontMetrics().horizontalAdvance(marco->title()) + 16, marco->fontMetrics().height()));
        QVERIFY(d->panInfoAdicional->geometry().contains(titulo));
        const QImage imagen = d->grab().toImage();
        int tinta = 0;
        // Counts the dark pixels where the title would be drawn: black text has a grey value near
        // 0 and adds to the count, while a light background of 192 or more does not. One dark
        // pixel is enough to fail.
        for (int y = titulo.top(); y <= titulo.bottom(); ++y)
            for (int x = titulo.left(); x <= titulo.right(); ++x)
                tinta += qGray(imagen.pixel(x, y)) < 100;
        QCOMPARE(tinta, 0);
        // Its button stays in reach to close it.
        const QPoint boton = d->cmdConsultar->mapTo(d.get(), d->cmdConsultar->rect().center());
        QCOMPARE(d->childAt(boton), d->cmdConsultar);
        d->cmdConsultar->click();
        QVERIFY(d->panInfoAdicional->isHidden());
        d->cmdCancelar->click();
    }

    void elOrdenSeOrdenaComoNumero()
    {
        // No session or Design here: the grids are filled by hand, with the headings in row 0
        // because columns are found by their title.
        frmServicioDesdoble d;
        const QStringList cabeceras{"Orden", "Codigo", "Partida", "Horario"};
        for (vaSpread* g : {d.griParadas, d.griParadasN}) {
            g->SetMaxCols(cabeceras.size());
            for (int c = 0; c < cabeceras.size(); ++c)
                g->SetText(c + 1, 0, cabeceras.at(c));
        }
        const QList<QStringList> paradas{{"2", "102", "01/03/2027 10:00", "10:00"},
                                         {"9", "109", "01/03/2027 11:00", "11:00"},
                                         {"10", "110", "01/03/2027 12:00", "12:00"}};
        d.griParadasN->SetMaxRows(0);
        d.griParadas->SetMaxRows(paradas.size());
        for (int f = 0; f < paradas.size(); ++f)
            for (int c = 0; c < cabeceras.size(); ++c)
                d.griParadas->SetText(c + 1, f + 1, paradas.at(f).at(c));
        // Stop 10 goes in first, so 2 and 9 must both be placed before it. Compared as text, "10"
        // would come before "2" and "9" and the list would read 10, 2, 9.
        tst_DesdobleInterno::Seleccionar(d.griParadas, {3});
        d.Copiar();
        tst_DesdobleInterno::Seleccionar(d.griParadas, {1, 2});
        d.Copiar();
        QCOMPARE(tst_DesdobleInterno::Columna(d.griParadasN, "Orden"), (QStringList{"2", "9", "10"}));
    }

    void laCadenaDelCamino_data()
    {
        QTest::addColumn<QList<int>>("filas");
        QTest::addColumn<QString>("cadena");
        // Each stop takes thirteen characters: code (3), minutes since the previous stop (4), wait
        // (3) and region (3). So 202 0045 005 BUE is stop 202, 45 minutes after 10:00, with a wait
        // of 5. Without the middle stop, the next one counts from the first: 10:00 to 11:30 gives
        // 0090. A negative wait keeps the width, as -03.
        QTest::newRow("tres paradas") << QList<int>{1, 2, 3} << "1010000000BUE2020045005BUE3030045000CBA";
        QTest::newRow("sin la del medio") << QList<int>{1, 3} << "1010000000BUE3030090000CBA";
        QTest::newRow("espera negativa en la primera") << QList<int>{4, 3} << "1040000-03BUE3030045000CBA";
    }
    void laCadenaDelCamino()
    {
        QFETCH(QList<int>, filas);
        QFETCH(QString, cadena);
        frmServicioDesdoble d;
        const QStringList cabeceras{"Orden", "Codigo", "Partida", "TiempoEspera", "Region"};
        // The last stop has order 10 but sits in row 4, so a search that matched only the
        // beginning of the text, or took the order for a row number, would show up in the
        // GrillaBuscarFila checks.
        const QList<QStringList> paradas{{"1", "101", "01/03/2027 10:00", "0", "BUE"},
                                         {"2", "202", "01/03/2027 10:45", "5", "BUE"},
                                         {"3", "303", "01/03/2027 11:30", "0", "CBA"},
                                         {"10", "104", "01/03/2027 10:45", "-3", "BUE"}};
        for (vaSpread* g : {d.griOculta, d.griParadas}) {
            g->SetMaxCols(cabeceras.size());
            for (int c = 0; c < cabeceras.size(); ++c)
                g->SetText(c + 1, 0, cabeceras.at(c));
        }
        d.griOculta->SetMaxRows(paradas.size());
        for (int f = 0; f < paradas.size(); ++f)
            for (int c = 0; c < cabeceras.size(); ++c)
                d.griOculta->SetText(c + 1, f + 1, paradas.at(f).at(c));
        // griOculta has all four stops and griParadas just the chosen ones. The numbers in filas
        // are rows counted from 1, hence the -1 when they index paradas.
        d.griParadas->SetMaxRows(filas.size());
        for (int f = 0; f < filas.size(); ++f)
            for (int c = 0; c < cabeceras.size(); ++c)
                d.griParadas->SetText(c + 1, f + 1, paradas.at(filas.at(f) - 1).at(c));
        QString obtenida;
        QVERIFY(d.CadenaCamino(d.griParadas, obtenida));
        QCOMPARE(obtenida, cadena);
        // "1" never finds "10".
        QCOMPARE(d.GrillaBuscarFila(d.griOculta, "1", 1), 1);
        QCOMPARE(d.GrillaBuscarFila(d.griOculta, "10", 1), 4);
        // A negative wait after the first stop fails, naming the stop.
        d.griParadas->SetText(4, filas.size(), "-1");
        QVERIFY(!d.CadenaCamino(d.griParadas, obtenida));
        QVERIFY(Pruebas::TextosMostrados().last().startsWith("No pueden generarse desdobles con tramos de tiempos menores que cero: "));
    }

    void elDesdobleCreaElServicioNuevo()
    {
        namespace I = tst_DesdobleInterno;
        SesionOperaciones s;
        const auto sv = I::Elegir(s);
        // One comment whatever the demo gave the service the clock picks.
        s.Sql("DELETE FROM ServiciosComentarios WHERE ServicioId = " + sv.Id);
        s.Sql("INSERT INTO ServiciosComentarios (ServicioId, Orden, AltaFecha, Comentario) VALUES (" + sv.Id
              + ", 7, '2026-12-01 10:00:00', 'Llevar viandas')");
        // Read before the split, to check afterwards that the original service's departure has not
        // moved.
        const QString salidaOriginal = s.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + sv.Id);
        auto d = I::Abrir(s, sv);
        QVERIFY(Usuario::Mostrar(d.get()));
        QVERIFY(I::PartirEnCincoComoUsuario(*d));
        QVERIFY(Usuario::PulsarConLetra(d->cmdDesdoblar));
        QVERIFY2(d->Leer("Exito").toBool(), qPrintable(Pruebas::TextosMostrados().join('|')));
        const QString nuevo = "D" + sv.Codigo.mid(1);
        QCOMPARE(Pruebas::TextosMostrados().last(), "El desdoble ha sido realizado " + sv.Codigo + " y " + nuevo);
        QVERIFY(!d->isVisible());
        // Stop 5 was copied and not moved, so it can still be read from the original service after
        // the split, and its time is the departure expected of the new one.
        const QString salidaNueva = s.Valor("SELECT strftime('%d/%m/%Y %H:%M', Partida) FROM ServiciosParadasHorarios WHERE ServicioId = "
                                            + sv.Id + " AND Orden = 5");
        // Both services run five stops; the original leaves when it did, the
        // new one at its first stop's time, keeping the class and the
        // comment; no lock is left.
        const QString idNuevo = s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '" + nuevo + "'");
        // Nine stops become five and five because stop 5 belongs to both services.
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosParadasHorarios WHERE ServicioId = " + sv.Id), QString("5"));
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosParadasHorarios WHERE ServicioId = " + idNuevo), QString("5"));
        QCOMPARE(s.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + sv.Id), salidaOriginal);
        QCOMPARE(s.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + idNuevo), salidaNueva);
        QCOMPARE(s.Valor("SELECT Clase FROM Servicios WHERE ServicioId = " + idNuevo),
                 s.Valor("SELECT Clase FROM Servicios WHERE ServicioId = " + sv.Id));
        QCOMPARE(s.Valor("SELECT Comentario FROM ServiciosComentarios WHERE ServicioId = " + idNuevo), QString("Llevar viandas"));
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosBloqueos WHERE ServicioId = " + sv.Id), QString("0"));
    }

    // The new service's hour typed on both sides of the planned one: earlier
    // asks, up to four minutes later does not, five asks; answered No, the
    // planned hour comes back and nothing is split.
    void laHoraTecleadaDelNuevo_data()
    {
        // minutos is added to the planned hour. The cases sit on the edges of the rule: -1 and 5
        // ask, 0 and 4 do not. An empty pregunta means that no question is expected, and si is
        // also the expected result of the split.
        QTest::addColumn<int>("minutos");
        QTest::addColumn<QString>("pregunta");
        QTest::addColumn<bool>("si");
        QTest::newRow("la prevista") << 0 << "" << true;
        QTest::newRow("cuatro minutos después") << 4 << "" << true;
        QTest::newRow("cinco minutos después") << 5 << "El horario de partida es 5 minutos posterior al previsto.  ¿Desea continuar?"
                                               << true;
        QTest::newRow("cinco minutos después, no") << 5 << "El horario de partida es 5 minutos posterior al previsto.  ¿Desea continuar?"
                                                   << false;
        QTest::newRow("un minuto antes") << -1 << "El horario de partida es anterior al previsto.  ¿Desea continuar?" << true;
        QTest::newRow("un minuto antes, no") << -1 << "El horario de partida es anterior al previsto.  ¿Desea continuar?" << false;
    }
    void laHoraTecleadaDelNuevo()
    {
        QFETCH(int, minutos);
        QFETCH(QString, pregunta);
        QFETCH(bool, si);
        namespace I = tst_DesdobleInterno;
        SesionOperaciones s;
        const auto sv = I::Elegir(s);
        auto d = I::Abrir(s, sv);
        QVERIFY(Usuario::Mostrar(d.get()));
        QVERIFY(I::PartirEnCincoComoUsuario(*d));
        // The planned hour comes from the database and not from the window, so the check of
        // txtHoraN that follows compares two independent sources.
        const QDateTime prevista = QDateTime::fromString(
            s.Valor("SELECT strftime('%d/%m/%Y %H:%M', Partida) FROM ServiciosParadasHorarios WHERE ServicioId = " + sv.Id
                    + " AND Orden = 5"),
            "dd/MM/yyyy HH:mm");
        QCOMPARE(d->txtHoraN->Value(), prevista.time().toString("HH:mm"));
        const QDateTime tecleada = prevista.addSecs(60 * minutos);
        // The field holds hours and minutes without a date. Near midnight the typed hour would
        // belong to another day, as 23:58 plus 5 minutes is 00:03, and the expected departure
        // would be wrong; the test then fails with this reason instead of an obscure mismatch.
        QVERIFY2(tecleada.date() == prevista.date(), "la parada 5 del servicio sale sobre la medianoche");
        QVERIFY(Usuario::EscribirSobre(d->txtHoraN, tecleada.time().toString("HH:mm")) && Usuario::Tab());
        // The messages are cleared before the answer is queued, and the answer is queued before
        // the button is pressed, because the question is asked and answered while the press is
        // still running.
        Pruebas::LimpiarGanchos();
        if (!pregunta.isEmpty())
            Plataforma::GanchoMensajes::Responder(si ? vb::vbYes : vb::vbNo);
        QVERIFY(Usuario::Pulsar(d->cmdDesdoblar));
        const QStringList mostrados = Pruebas::TextosMostrados();
        // Both sides are booleans. With no question expected, the first message must differ from
        // the empty text, and the one confirming the split does. Had nothing been shown at all,
        // value(0) would be empty, equal to pregunta, and the check would fail.
        QCOMPARE(mostrados.value(0) == pregunta, !pregunta.isEmpty());
        QCOMPARE(d->Leer("Exito").toBool(), si);
        QCOMPARE(I::Desdoblado(s, sv), si ? tecleada.toString("dd/MM/yyyy HH:mm") : QString());
        if (!si) {
            QCOMPARE(mostrados, QStringList{pregunta});
            QCOMPARE(d->txtHoraN->Value(), prevista.time().toString("HH:mm"));
            QVERIFY(d->isVisible());
        }
    }

    // The user splits the service and presses "Aceptar"; the server refuses
    // (a driver error on the split, on its comments or on its journey, or its
    // own check once another user's session took the lock away): its message
    // alone, the window as the user left it, nothing split; the lock stays
    // this session's while the window does.
    void unDesdobleRechazadoQuedaComoLoDejoElUsuario_data()
    {
        // procedimiento names the server call that will fail with mensaje. Empty means that no
        // error is forced: the lock is deleted instead and the message is the server's own.
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("el desdoble, un error") << "Desdoble_Generar14" << "Se perdió la conexión con el servidor";
        QTest::newRow("los comentarios, un error") << "Servicios_Comentarios_tmp_Baja" << "No hay lugar en el servidor";
        QTest::newRow("el camino, un error") << "Desdoble_Camino_Verificar2" << "Se perdió la conexión con el servidor";
        QTest::newRow("otro usuario quitó el bloqueo") << "" << "El servicio no se encuentra bloqueado para el desdoble";
    }
    void unDesdobleRechazadoQuedaComoLoDejoElUsuario()
    {
        QFETCH(QString, procedimiento);
        QFETCH(QString, mensaje);
        namespace I = tst_DesdobleInterno;
        SesionOperaciones s;
        const auto sv = I::Elegir(s);
        auto d = I::Abrir(s, sv);
        QVERIFY(Usuario::Mostrar(d.get()));
        QVERIFY(I::PartirEnCincoComoUsuario(*d));
        // Two minutes later than planned: different enough to tell whether the typed hour survives
        // the refusal, yet under the five minutes that would bring up a question and add a second
        // message.
        const QString hora = QTime::fromString(d->txtHoraN->Value(), "HH:mm").addSecs(120).toString("HH:mm");
        QVERIFY(Usuario::EscribirSobre(d->txtHoraN, hora) && Usuario::Tab());
        const QStringList originales = I::Columna(d->griParadas, "Orden"), nuevas = I::Columna(d->griParadasN, "Orden");
        Pruebas::LimpiarGanchos();
        {
            // Just one of the two is filled in, according to the case. Both end with this block,
            // so the second press further down reaches the server without the forced error.
            std::optional<RechazoServidor> r;
            std::optional<AntesDeLlamada> otro;
            if (procedimiento.isEmpty())
                otro.emplace("Desdoble_Generar14", [&] {
                    // The lock goes just before the server runs the split, after the window has
                    // taken it. A QCOMPARE that fails here returns from the lambda alone; the test
                    // is still marked as failed.
                    QCOMPARE(s.servidor.EjecutarSql("DELETE FROM ServiciosBloqueos WHERE ServicioId = " + sv.Id), QString());
                });
            else
                r.emplace(procedimiento, mensaje, RechazoServidor::Forma::Error);
            QVERIFY(Usuario::Pulsar(d->cmdDesdoblar));
            // Exactly one: the press did reach the intended call, and the window did not try again
            // by itself after the refusal.
            QCOMPARE(r ? r->Rechazadas() : otro->Veces(), 1);
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(d->isVisible());
        QVERIFY(!d->Leer("Exito").toBool());
        QCOMPARE(d->txtHoraN->Value(), hora);
        QCOMPARE(I::Columna(d->griParadas, "Orden"), originales);
        QCOMPARE(I::Columna(d->griParadasN, "Orden"), nuevas);
        QCOMPARE(I::Desdoblado(s, sv), QString());
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosParadasHorarios WHERE ServicioId = " + sv.Id), QString("9"));
        // In this case the other session has removed the lock, so there is none left to find and a
        // second press could not succeed.
        if (procedimiento.isEmpty())
            return;
        QCOMPARE(s.Valor("SELECT Operacion FROM ServiciosBloqueos WHERE ServicioId = " + sv.Id), QString("DES"));
        // Pressed again once the server takes it, the same lists split the service.
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(d->cmdDesdoblar));
        QVERIFY2(d->Leer("Exito").toBool(), qPrintable(Pruebas::TextosMostrados().join('|')));
        // The departure is written dd/mm/yyyy HH:MM, so its last five characters are the time: the
        // hour typed before the refusal is the one used.
        QCOMPARE(I::Desdoblado(s, sv).right(5), hora);
    }

    void laRepeticionDeHorarioPideMinutos()
    {
        namespace I = tst_DesdobleInterno;
        SesionOperaciones s;
        const auto sv = I::Elegir(s);
        const QString nuevo = "D" + sv.Codigo.mid(1);
        // A service of the new code already leaves at the new departure.
        s.Sql("INSERT INTO Servicios (Empresa, Servicio, Fecha, Recorrido, Distribucion) SELECT 'ZOL', '" + nuevo
              + "', Partida, 101, 1 FROM ServiciosParadasHorarios WHERE ServicioId = " + sv.Id + " AND Orden = 5");
        // Read before the window splits anything, so it holds just the departure of the service
        // inserted above, which is stop 5's time.
        const QString ocupada = I::Desdoblado(s, sv);
        auto d = I::Abrir(s, sv);
        QVERIFY(Usuario::Mostrar(d.get()));
        QVERIFY(I::PartirEnCincoComoUsuario(*d));
        const QString hora = d->txtHoraN->Value();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);   // add the minute
        Plataforma::GanchoMensajes::Responder(vb::vbYes);   // split
        QVERIFY(Usuario::Pulsar(d->cmdDesdoblar));
        QVERIFY(Pruebas::TextosMostrados().first().startsWith("Hay que agregar 1 minuto/s"));
        // A single minute is enough, since the inserted service occupies only the planned time:
        // 14:30 taken gives 14:31.
        const QString corrida = QTime::fromString(hora, "HH:mm").addSecs(60).toString("HH:mm");
        QCOMPARE(d->txtHoraN->Value(), corrida);
        QVERIFY(d->Leer("Exito").toBool());
        // left(11) keeps the date and the space after it, to which the new time is added. The
        // result lists both services of that code, as in 05/03/2027 14:30,05/03/2027 14:31.
        QCOMPARE(I::Desdoblado(s, sv), ocupada + ',' + ocupada.left(11) + corrida);
    }

    void elCambioDeClaseCanceladoNoDesdobla()
    {
        SesionOperaciones s;
        const auto sv = tst_DesdobleInterno::Elegir(s);
        // The last argument grants the permission to change the class, which makes the window open
        // frmServicioClase during the split; the other tests leave it off and are not asked.
        auto d = tst_DesdobleInterno::Abrir(s, sv, true);
        QVERIFY(Usuario::Mostrar(d.get()));
        QVERIFY(tst_DesdobleInterno::PartirEnCincoComoUsuario(*d));
        // The answer must be waiting before the button is pressed. An empty ServicioClase stands
        // for a class window closed without a choice.
        VentanaPendiente::Responder("frmServicioClase", {{"ServicioClase", QString()}});
        QVERIFY(Usuario::Pulsar(d->cmdDesdoblar));
        QCOMPARE(tst_DesdobleInterno::Desdoblado(s, sv), QString());
        QVERIFY(!d->Leer("Exito").toBool());
        // Cancelling the class must leave the lock in place, because the same window goes on to
        // split the service with the second press.
        QVERIFY(d->BloqueoTomado());
        // With a class chosen the split goes with it.
        VentanaPendiente::Responder("frmServicioClase", {{"ServicioClase", QString("CAM")}});
        QVERIFY(Usuario::Pulsar(d->cmdDesdoblar));
        QVERIFY(d->Leer("Exito").toBool());
        QCOMPARE(s.Valor("SELECT Clase FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = 'D" + sv.Codigo.mid(1) + "'"), QString("CAM"));
    }
};

ZOLM_PRUEBA(PruebaDesdoble)
#include "tst_Desdoble.moc"
