// The passenger list of an off-line trip and its header against a fresh demo
// database: data kept across a save and a reload, a removed passenger, a
// passenger moved to another seat, the header stored and a refused header
// kept, and the crew's entry/exit cards printed to a document.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "ClientePasajeros.h"
#include "FechaDeNacimiento.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "passengers/international/TarjetaMigratoria.h"
#include "passengers/international/frmServiciosPasajerosIntConfig.h"
#include "passengers/offline/frmServiciosFueraLineaPasajeros.h"
#include "passengers/offline/frmServiciosFueraLineaPasajerosCab.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"

namespace {

// Three strings read straight from the database. The id is pasted unquoted into later queries,
// while servicio and fecha go to the windows as their lookup key, with the date as text.
struct Viaje {
    QString id, servicio, fecha;
};

// A ZOL off-line trip with its passenger list (and, when asked, a header with a crew).
Viaje ViajeConPasajeros(const ClientePasajeros& c, bool conTripulacion = false)
{
    Viaje v;
    // Only trips in state 'FL' that already have a passenger row qualify. With conTripulacion the
    // header must also name a first driver; a NULL Conductor1 fails the <> '' comparison as well.
    // ORDER BY with LIMIT 1 takes the earliest such trip, and the id stays empty when none fits.
    v.id = c.Valor(QStringLiteral("SELECT s.ServicioId FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Estado = 'FL' "
                                  "AND EXISTS (SELECT 1 FROM ServiciosFueraLineaPasajeros p WHERE p.ServicioId = s.ServicioId) ")
                   + (conTripulacion ? QStringLiteral("AND EXISTS (SELECT 1 FROM ServiciosFueraLineaCabecera h WHERE h.ServicioId = "
                                                      "s.ServicioId AND h.Conductor1 <> '') ")
                                     : QString())
                   + QStringLiteral("ORDER BY s.Fecha LIMIT 1"));
    v.servicio = c.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + v.id);
    // Month first, then day: a departure on 18 December 2026 at 08:30 becomes "12/18/2026 08:30".
    // The windows receive their Fecha in this form, whereas birth dates in the grids are typed day
    // first.
    v.fecha = c.Valor(QStringLiteral("SELECT strftime('%m/%d/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + v.id);
    return v;
}

// The company, service and date go in before Cargar, which takes no arguments. The caller owns the
// window. Each call builds a separate one from the stored data, so a second window opened after a
// save shows what really reached the database.
std::unique_ptr<frmServiciosFueraLineaPasajeros> AbrirLista(const Viaje& v)
{
    auto l = std::make_unique<frmServiciosFueraLineaPasajeros>();
    l->Empresa = QStringLiteral("ZOL");
    l->Servicio = v.servicio;
    l->Fecha = v.fecha;
    l->Cargar();
    return l;
}

// Rows count from 1, so 0 can mean "not found". Seats are compared as numbers, which makes "07"
// and "7" the same seat. A blank seat cell converts to 0, so the function is meant for real seat
// numbers.
int FilaDeButaca(const frmServiciosFueraLineaPasajeros& l, int butaca)
{
    for (int f = 1; f <= l.grdPasajeros->MaxRows(); ++f)
        if (l.grdPasajeros->GetText(l.Col("Butaca"), f).trimmed().toInt() == butaca)
            return f;
    return 0;
}

}  // namespace

// Each test creates its own ClientePasajeros and looks its trip up again, so no test depends on
// ids or rows left by another.
class PruebaPasajerosFueraLinea : public QObject {
    Q_OBJECT
private slots:
    // One name is changed and saved, then the list is opened a second time and compared with the
    // first window, which still holds what was typed.
    void idaYVuelta()
    {
        ClientePasajeros c;
        const Viaje v = ViajeConPasajeros(c);
        QVERIFY(!v.id.isEmpty());
        const int antes = c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosFueraLineaPasajeros WHERE ServicioId = ") + v.id).toInt();
        QVERIFY(antes > 0);
        auto l = AbrirLista(v);
        // The grid may hold more rows than stored passengers, because seats without a passenger
        // have a row too; moverPasajero needs one of those as its target.
        QVERIFY(l->grdPasajeros->MaxRows() >= antes);
        const int f = FilaDeButaca(*l, c.Valor(QStringLiteral("SELECT min(Butaca) FROM ServiciosFueraLineaPasajeros WHERE ServicioId = ") + v.id).toInt());
        QVERIFY(f > 0);
        const QString nombre = l->grdPasajeros->GetText(l->Col("Nombre"), f).trimmed();
        QVERIFY(!nombre.isEmpty());
        // A name with a quote goes as it is typed.
        l->grdPasajeros->SetText(l->Col("Nombre"), f, QStringLiteral("O'Connor, María"));
        QVERIFY(l->GrabarListado());
        // An equal count shows both that no passenger was lost and that the grid rows without data
        // were not stored as passengers.
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosFueraLineaPasajeros WHERE ServicioId = ") + v.id).toInt(), antes);
        // Row f was found in the first window and is used again here, so the check also relies on
        // both loads listing the seats in the same order.
        auto otra = AbrirLista(v);
        QCOMPARE(otra->grdPasajeros->GetText(otra->Col("Nombre"), f).trimmed(), QStringLiteral("O'Connor, María"));
        // Every other column comes back as it was stored.
        for (const char* col : {"Nacionalidad", "TipoDoc", "NroDoc", "Sexo", "FechaNacimiento"})
            QCOMPARE(otra->grdPasajeros->GetText(otra->Col(col), f), l->grdPasajeros->GetText(l->Col(col), f));
    }

    // The removal is a toggle on the grid, checked with Quitada after the first and second calls,
    // and the table is read once the list is saved with the passenger out.
    void quitarPasajero()
    {
        ClientePasajeros c;
        const Viaje v = ViajeConPasajeros(c);
        const QString butaca = c.Valor(QStringLiteral("SELECT min(Butaca) FROM ServiciosFueraLineaPasajeros WHERE ServicioId = ") + v.id);
        auto l = AbrirLista(v);
        const int f = FilaDeButaca(*l, butaca.toInt());
        // AlternarQuitarPasajero receives no row and works on the active cell. The cell is
        // therefore set again before each of the three calls, so the test doesn't depend on where
        // the previous one left the cursor.
        l->grdPasajeros->SetActiveCell(l->Col("Nombre"), f);
        l->AlternarQuitarPasajero();
        QVERIFY(l->Quitada(f));
        // Twice gives the passenger back; three times takes it out.
        l->grdPasajeros->SetActiveCell(l->Col("Nombre"), f);
        l->AlternarQuitarPasajero();
        QVERIFY(!l->Quitada(f));
        l->grdPasajeros->SetActiveCell(l->Col("Nombre"), f);
        l->AlternarQuitarPasajero();
        QVERIFY(l->GrabarListado());
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosFueraLineaPasajeros WHERE ServicioId = %1 AND Butaca = %2")
                             .arg(v.id, butaca)),
                 QStringLiteral("0"));
    }

    // The passenger in the lowest seat goes to an empty row, first refusing the question and then
    // accepting it. Afterwards the new seat must hold the name and the old seat no row at all.
    void moverPasajero()
    {
        ClientePasajeros c;
        const Viaje v = ViajeConPasajeros(c);
        const QString butaca = c.Valor(QStringLiteral("SELECT min(Butaca) FROM ServiciosFueraLineaPasajeros WHERE ServicioId = ") + v.id);
        const QString nombre = c.Valor(QStringLiteral("SELECT Nombre FROM ServiciosFueraLineaPasajeros WHERE ServicioId = %1 AND Butaca = %2")
                                           .arg(v.id, butaca));
        auto l = AbrirLista(v);
        const int origen = FilaDeButaca(*l, butaca.toInt());
        int destino = 0;
        // Searches upwards from the last row and stops as soon as destino is set, which gives the
        // lowest empty row on the grid. It stays 0 when every seat is taken, and the check below
        // then fails.
        for (int f = l->grdPasajeros->MaxRows(); f >= 1 && !destino; --f)
            if (!l->FilaTieneDatos(f))
                destino = f;
        QVERIFY(destino > 0);
        // The seat is read before the move because both the expected question and the final query
        // need it.
        const QString asiento = l->grdPasajeros->GetText(l->Col("Butaca"), destino).trimmed();
        // A drop on its own row asks nothing and moves nothing.
        l->MoverPasajero(origen, origen);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        // The answer has to be set before the call that asks the question. With No the target row
        // must stay empty; only the later Yes lets the data through.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        l->MoverPasajero(origen, destino);
        QVERIFY(!l->FilaTieneDatos(destino));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        l->MoverPasajero(origen, destino);
        // The same question was already put once and answered No, so last() picks the one
        // belonging to the accepted move.
        QCOMPARE(Pruebas::TextosMostrados().last(),
                 QStringLiteral("¿Desea pasar los datos del pasajero seleccionado al boleto ") + asiento + u'?');
        QCOMPARE(l->grdPasajeros->GetText(l->Col("Nombre"), destino).trimmed(), nombre.trimmed());
        QVERIFY(l->GrabarListado());
        QCOMPARE(c.Valor(QStringLiteral("SELECT Nombre FROM ServiciosFueraLineaPasajeros WHERE ServicioId = %1 AND Butaca = %2")
                             .arg(v.id, asiento)),
                 nombre);
        // The old seat must have no row left. If the move only copied the data, the passenger
        // would be stored in two seats.
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosFueraLineaPasajeros WHERE ServicioId = %1 AND Butaca = %2")
                             .arg(v.id, butaca)),
                 QStringLiteral("0"));
    }

    // The rows and the typing come from FechaDeNacimiento, which the international list uses too,
    // so both grids must treat a typed birth date alike.
    void laFechaDeNacimientoTecleada_data() { FechaDeNacimiento::Filas(); }
    void laFechaDeNacimientoTecleada()
    {
        ClientePasajeros c;
        const Viaje v = ViajeConPasajeros(c);
        QVERIFY2(!v.id.isEmpty(), "the demo lacks a ZOL off-line trip with passengers");
        auto l = AbrirLista(v);
        // Usuario acts on a window that is on screen, so the list is shown before anything is
        // typed into it.
        QVERIFY(Usuario::Mostrar(l.get()));
        const int f = FilaDeButaca(*l, c.Valor(QStringLiteral("SELECT min(Butaca) FROM ServiciosFueraLineaPasajeros WHERE ServicioId = ") + v.id).toInt());
        QVERIFY(f > 0);
        FechaDeNacimiento::Teclear(l->grdPasajeros, l->Col("FechaNacimiento"), f);
    }

    // A list the server refuses: its message alone, the grid as the user left it, the stored list whole; once the
    // refusal is gone the same Aceptar stores what he typed.
    void unaListaRechazadaQuedaComoLaDejoElUsuario_data()
    {
        // causa selects how the call is made to fail. mensaje is the text the user must see, and
        // in the first two rows it is also the text the refusal is created with.
        QTest::addColumn<QString>("causa");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("rechazada") << "rechazo" << "El servicio está cerrado";
        QTest::newRow("un error del servidor") << "error" << "Se perdió la conexión con el servidor";
        QTest::newRow("le quitaron el permiso") << "permiso" << "No posee permisos para modificar pasajeros de servicios fuera de línea";
        QTest::newRow("ya no es fuera de línea") << "estado" << "El servicio %1 no es un servicio fuera de línea";
    }
    // The list is loaded and edited while all is in order, and the refusal arrives only with the
    // save. Four checks follow: one message, window still open, typed name still in the grid,
    // stored list unchanged.
    void unaListaRechazadaQuedaComoLaDejoElUsuario()
    {
        QFETCH(QString, causa);
        QFETCH(QString, mensaje);
        ClientePasajeros c;
        const Viaje v = ViajeConPasajeros(c);
        // Only the "estado" row has a %1; in the other rows the replacement changes nothing. It
        // comes before mensaje is passed to RechazoServidor or compared.
        mensaje.replace(QStringLiteral("%1"), v.servicio);
        // Seat and name of every passenger joined in one string, such as "3PAZ, ELENA|4...". A row
        // added, removed, moved or renamed changes it, so a single comparison covers the whole
        // stored list.
        const QString lista = QStringLiteral("SELECT group_concat(Butaca || Nombre, '|') FROM ServiciosFueraLineaPasajeros "
                                             "WHERE ServicioId = ") + v.id;
        const QString antes = c.Valor(lista);
        const int butaca = c.Valor(QStringLiteral("SELECT min(Butaca) FROM ServiciosFueraLineaPasajeros WHERE ServicioId = ") + v.id).toInt();
        auto l = AbrirLista(v);
        QVERIFY(Usuario::Mostrar(l.get()));
        const int f = FilaDeButaca(*l, butaca);
        QVERIFY(f > 0);
        QVERIFY(Usuario::EscribirEnCelda(l->grdPasajeros, l->Col("Nombre"), f, QStringLiteral("PAZ, ELENA")));
        // At most one of the two is filled. As optionals they can be created inside a branch, live
        // on through the save, and in the case of rechazo be ended early with reset().
        std::optional<RechazoServidor> rechazo;
        std::optional<AntesDeLlamada> otro;
        const QString abm = QStringLiteral("Servicios_FueraLinea_Pasajeros_ABM");
        if (causa == QLatin1String("rechazo"))
            rechazo.emplace(abm, mensaje);
        else if (causa == QLatin1String("error"))
            rechazo.emplace(abm, mensaje, RechazoServidor::Forma::Error);
        else if (causa == QLatin1String("permiso"))
            otro.emplace(abm, [&] {
                // The permission is deleted inside the lambda, not here, because the window must
                // have been opened with it. The lambda refers to c by reference, which works
                // because c is declared earlier and so outlives otro.
                c.Sql(QStringLiteral("DELETE FROM Seguridad_PermisosPersonal WHERE Modulo = 2 AND Legajo IN (SELECT Legajo FROM "
                                     "Usuarios WHERE Usuario = 'SUPERV')"));
            });
        else
            otro.emplace(abm, [&] { c.Sql(QStringLiteral("UPDATE Servicios SET Estado = 'A' WHERE ServicioId = ") + v.id); });
        // The window has two accept buttons, and the one on screen is pressed. This can be asked
        // only after the window is shown, since isVisible() is false for every child of a hidden
        // window.
        QPushButton* aceptar = l->cmdAceptar->isVisible() ? l->cmdAceptar : l->cmdTraficoAcepta;
        QVERIFY(Usuario::Pulsar(aceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(l->isVisible());
        QCOMPARE(l->grdPasajeros->GetText(l->Col("Nombre"), f).trimmed(), QStringLiteral("PAZ, ELENA"));
        QCOMPARE(c.Valor(lista), antes);
        // Only a RechazoServidor can be lifted. The other two causes changed the database itself,
        // so a second attempt would be refused again and the test ends here.
        if (!rechazo)
            return;
        // Lifting the refusal and taking the first message out of the list go together: the second
        // save must succeed, and the comparison after it must see an empty list.
        rechazo.reset();
        Pruebas::TomarTextosMostrados();
        QVERIFY(Usuario::Pulsar(aceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(!l->isVisible());
        // Chained arg() calls are needed because butaca is an int here; the form with two
        // arguments accepts strings only.
        QCOMPARE(c.Valor(QStringLiteral("SELECT Nombre FROM ServiciosFueraLineaPasajeros WHERE ServicioId = %1 AND Butaca = %2")
                             .arg(v.id)
                             .arg(butaca)),
                 QStringLiteral("PAZ, ELENA"));
    }
};
ZOLM_PRUEBA(PruebaPasajerosFueraLinea)

class PruebaEncabezadoFueraLinea : public QObject {
    Q_OBJECT
private slots:
    // One field of the header is changed and the whole header saved. The new text and the
    // untouched driver are then both read back from the table.
    void grabarEncabezado()
    {
        ClientePasajeros c;
        const Viaje v = ViajeConPasajeros(c, true);
        QVERIFY(!v.id.isEmpty());
        frmServiciosFueraLineaPasajerosCab h;
        h.Empresa = QStringLiteral("ZOL");
        h.Servicio = v.servicio;
        h.Fecha = v.fecha;
        QVERIFY(h.Cargar());
        const QString conductor = c.Valor(QStringLiteral("SELECT Conductor1 FROM ServiciosFueraLineaCabecera WHERE ServicioId = ") + v.id);
        QCOMPARE(h.TextoTripulante(0, 0), conductor.trimmed());
        // Double and single quotes in the same text, so neither may end the value early on its way
        // to the database.
        h.txtConsignadoA->setText(QStringLiteral("Hotel \"Las Termas\" y O'Brien"));
        QVERIFY(h.GrabarCabecera());
        QCOMPARE(c.Valor(QStringLiteral("SELECT ConsignadoA FROM ServiciosFueraLineaCabecera WHERE ServicioId = ") + v.id),
                 QStringLiteral("Hotel \"Las Termas\" y O'Brien"));
        // The driver was loaded and never edited. Saving must write it back as it was, not blank
        // it because the user did not touch it.
        QCOMPARE(c.Valor(QStringLiteral("SELECT Conductor1 FROM ServiciosFueraLineaCabecera WHERE ServicioId = ") + v.id), conductor);
    }

    // A header the server refuses: its message alone, the window open with what the user typed, the stored header as it was.
    void encabezadoRechazadoQuedaAbierto_data()
    {
        QTest::addColumn<QString>("causa");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("rechazado") << "rechazo" << "El servicio está cerrado";
        QTest::newRow("un error del servidor") << "error" << "Se perdió la conexión con el servidor";
        QTest::newRow("le quitaron el permiso") << "permiso" << "No posee permisos para modificar pasajeros de servicios fuera de línea";
        // The departure moves while the window is open. The service with its old date then matches
        // no trip, which is why the message says that it does not exist.
        QTest::newRow("otro usuario cambió la salida") << "salida" << "El servicio %1 no existe";
    }
    // The same pattern as the refused passenger list: load, type, fail at the save, then compare
    // the window and the table with what they held before.
    void encabezadoRechazadoQuedaAbierto()
    {
        QFETCH(QString, causa);
        QFETCH(QString, mensaje);
        ClientePasajeros c;
        const Viaje v = ViajeConPasajeros(c, true);
        mensaje.replace(QStringLiteral("%1"), v.servicio);
        frmServiciosFueraLineaPasajerosCab h;
        h.Empresa = QStringLiteral("ZOL");
        h.Servicio = v.servicio;
        h.Fecha = v.fecha;
        h.AplicacionExistente = 2;
        h.PermisoPasajeroInt = true;
        QVERIFY(h.Cargar());
        QVERIFY(Usuario::Mostrar(&h));
        QVERIFY(Usuario::EscribirSobre(h.txtConsignadoA, QStringLiteral("Nuevo destinatario")));
        // Joining with || gives NULL as soon as one part is NULL. The driver is certain to be
        // there, because the trip was requested with a crew.
        const QString cabecera = QStringLiteral("SELECT ConsignadoA || '|' || Conductor1 FROM ServiciosFueraLineaCabecera WHERE ServicioId = ")
                                 + v.id;
        const QString antes = c.Valor(cabecera);
        std::optional<RechazoServidor> rechazo;
        std::optional<AntesDeLlamada> otro;
        const QString alta = QStringLiteral("Servicios_FueraLinea_Pasajeros_Cabecera_Alta");
        if (causa == QLatin1String("rechazo"))
            rechazo.emplace(alta, mensaje);
        else if (causa == QLatin1String("error"))
            rechazo.emplace(alta, mensaje, RechazoServidor::Forma::Error);
        else if (causa == QLatin1String("permiso"))
            otro.emplace(alta, [&] {
                c.Sql(QStringLiteral("DELETE FROM Seguridad_PermisosPersonal WHERE Modulo = 2 AND Legajo IN (SELECT Legajo FROM "
                                     "Usuarios WHERE Usuario = 'SUPERV')"));
            });
        else
            otro.emplace(alta, [&] {
                // One hour is enough to break the match: the window still sends 08:30 when the
                // stored departure already says 09:30.
                c.Sql(QStringLiteral("UPDATE Servicios SET Fecha = datetime(Fecha, '+1 hour') WHERE ServicioId = ") + v.id);
            });
        QVERIFY(Usuario::Pulsar(h.cmdAceptar->isVisible() ? h.cmdAceptar : h.cmdTraficoAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(h.isVisible());
        QCOMPARE(h.txtConsignadoA->text(), QStringLiteral("Nuevo destinatario"));
        QCOMPARE(c.Valor(cabecera), antes);
    }

    // The traffic host (1) gets the traffic pair alone, without the crew's
    // cards; the other host (2) the window's own pair and the cards.
    void botonesSegunAnfitrion_data()
    {
        QTest::addColumn<int>("anfitrion");
        QTest::newRow("tráfico") << 1;
        QTest::newRow("otro programa") << 2;
    }
    // The window is never shown here, so isVisible() would be false for every button. isHidden()
    // tells which ones were hidden on purpose.
    void botonesSegunAnfitrion()
    {
        QFETCH(int, anfitrion);
        ClientePasajeros c;
        const Viaje v = ViajeConPasajeros(c, true);
        frmServiciosFueraLineaPasajerosCab h;
        h.Empresa = QStringLiteral("ZOL");
        h.Servicio = v.servicio;
        h.Fecha = v.fecha;
        h.AplicacionExistente = anfitrion;
        QVERIFY(h.Cargar());
        QCOMPARE(h.fraBotones->isHidden(), anfitrion == 2);
        QCOMPARE(h.panFondo->isHidden(), anfitrion == 1);
        QCOMPARE(h.cmdImprimirVisas->isHidden(), anfitrion == 1);
    }

    void tarjetasDeLaTripulacion()
    {
        ClientePasajeros c;
        const Viaje v = ViajeConPasajeros(c, true);
        QTemporaryDir carpeta;
        // Both settings are static and so shared by every window that prints cards. They are set
        // before printing and put back straight after it, while the file itself disappears with
        // carpeta at the end of the test.
        TarjetaMigratoria::ArchivoSalida = carpeta.filePath(QStringLiteral("tarjetas.pdf"));
        TarjetaMigratoria::AbrirAlTerminar = false;
        frmServiciosFueraLineaPasajerosCab h;
        h.Empresa = QStringLiteral("ZOL");
        h.Servicio = v.servicio;
        h.Fecha = v.fecha;
        QVERIFY(h.Cargar());
        // The country is passed as code, space, name, the same shape as "AR Argentina" in the card
        // options. If the demo's origin were not accepted, the test would stop here with the code
        // in the failure text.
        QVERIFY2(TarjetaMigratoria::ValidarPais(h.CodigoPaisCabeceraOrigen + u' ' + h.PaisCabeceraOrigen),
                 qPrintable(h.CodigoPaisCabeceraOrigen));
        // The handler must be in place before ImprimirTarjetasES, which opens the options window
        // and waits for it. Switching the second option off leaves a single card per crew member.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosPasajerosIntConfig"), [](QWidget* w) {
            auto* o = static_cast<frmServiciosPasajerosIntConfig*>(w);
            o->chkOpcion2->setChecked(false);
            o->Imprimir();
        });
        h.ImprimirTarjetasES();
        TarjetaMigratoria::ArchivoSalida.clear();
        TarjetaMigratoria::AbrirAlTerminar = true;
        // The PDF is read while carpeta still exists. Should no text come out, the failure prints
        // the messages the user was shown, which usually say why.
        const QString texto = Pruebas::TextoDePdf(carpeta.filePath(QStringLiteral("tarjetas.pdf")));
        QVERIFY2(!texto.isEmpty(), qPrintable(Pruebas::TextosMostrados().join(u'|')));
        QVERIFY2(texto.contains(h.TextoTripulante(0, 2)), qPrintable(texto));
    }
};
ZOLM_PRUEBA(PruebaEncabezadoFueraLinea)

#include "tst_PasajerosFueraLinea.moc"
