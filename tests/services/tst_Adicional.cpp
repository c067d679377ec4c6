// The extra service as the user makes it: the departure and the stops
// typed and ticked, the creation against the embedded server and its
// refusals, the distance asked and typed, and the refused stock seats.

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>

#include "OperacionesDePrueba.h"
#include "Pruebas.h"
#include "TextosCortados.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "services/derived/FrmServicioAdicional2.h"

namespace {
namespace tst_AdicionalInterno {

// The service an extra one is copied from, all as text ready to splice into SQL or into the
// window. A departure on 19 December 2026 at 07:30 is "19/12/2026 07:30" in Salida and "12/19/2026
// 07:30" in Clave. The extra service takes Codigo with its first character replaced by A, which is
// how the tests find it again.
struct Fuente {
    // The departure as the board hands it to the window (day first) and as a call's argument.
    QString Id, Codigo, Salida, Clave;
};

// A demo service of journey 117 (four stops) in a few days, without stock.
Fuente Elegir(SesionOperaciones& s)
{
    // The lowest id makes the choice the same on each run over the same data.
    const QString id = s.Valor("SELECT min(ServicioId) FROM Servicios WHERE Empresa = 'RPA' AND Recorrido = 117 AND Estado = 'AC'"
                               " AND Fecha > " + Pruebas::AhoraSql(2));
    // Stock lives in three places: the counts per agency, their history and the agency mark on
    // each seat. All three are emptied, so the stock a test inserts afterwards is the only stock
    // the window can list.
    s.Sql("DELETE FROM ServiciosStock WHERE ServicioId = " + id + "; DELETE FROM ServiciosStockHistoria WHERE ServicioId = "
          + id + "; UPDATE ServiciosButacas SET AgenciaStock = NULL WHERE ServicioId = " + id);
    // Both texts come from the same Fecha and differ only in the order of day and month; swapping
    // them would misread a date such as 05/06.
    return {id, s.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + id),
            s.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id),
            s.Valor("SELECT strftime('%m/%d/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id)};
}

// The window as the board opens it, shown, its source's departure in its fields.
std::unique_ptr<FrmServicioAdicional2> AbrirVisible(SesionOperaciones& s, const Fuente& f)
{
    // The caller owns the window and must destroy it before the session, whose application object
    // it was given. The tests get this by declaring the session first.
    auto v = std::make_unique<FrmServicioAdicional2>();
    // The session is handed over as a plain QObject pointer, because a QVariant keeps the exact
    // pointer type it is built from. The properties are set before Design and before the window is
    // shown.
    v->Fijar("apl", QVariant::fromValue(static_cast<QObject*>(&s.app)))
        .Fijar("Empresa", "RPA")
        .Fijar("Servicio", f.Codigo)
        .Fijar("Fecha", f.Salida)
        .Fijar("PermisoModificarClase", false);
    v->Design();
    // A window that could not be shown comes back as null, so each caller checks the pointer
    // before using it.
    if (!Usuario::Mostrar(v.get()))
        return nullptr;
    return v;
}

// The new departure typed into its date and its time.
[[nodiscard]] bool TeclearSalida(FrmServicioAdicional2& v, const QDateTime& salida)
{
    // Tab leaves each field, so the typed text is taken as it is when a user moves on. The chain
    // stops at the first step that fails, and the caller must check the result.
    return Usuario::EscribirSobre(v.txtFecha, salida.date().toString("dd/MM/yyyy")) && Usuario::Tab()
        && Usuario::EscribirSobre(v.txtHora, salida.time().toString("HH:mm")) && Usuario::Tab();
}

// A stop's tick clicked off (or on).
[[nodiscard]] bool ClicParada(FrmServicioAdicional2& v, int fila)
{
    // The column is found by its header, so the click survives a change in column order. Rows
    // count from 1, and in these tests row n is the stop whose Orden is n in the source.
    QString sel = "Sel";
    return Usuario::ClicCelda(v.griParadas, FuncionesVarias::GrillaBuscarColumna(v.griParadas, sel), fila);
}

QDateTime SalidaDe(const Fuente& f) { return QDateTime::fromString(f.Salida, "dd/MM/yyyy HH:mm"); }

// The extra service made from the source: its departure, empty when there is none.
QString Adicional(SesionOperaciones& s, const Fuente& f, const QString& usuario = "SUPERV")
{
    // group_concat over no rows gives NULL, which coalesce turns into an empty text; two extra
    // services would give two departures joined by a comma and fail the comparison. The user
    // condition leaves out a service of the same code made by somebody else.
    return s.Valor("SELECT coalesce(group_concat(strftime('%d/%m/%Y %H:%M', Fecha)), '') FROM Servicios WHERE Empresa = 'RPA' AND Servicio = 'A"
                   + f.Codigo.mid(1) + "' AND coalesce(AltaUsuario, '') = '" + usuario + "'");
}


} // namespace tst_AdicionalInterno
} // namespace

// Each test builds its own session, so what it writes to the database does not reach the next one.
// In each, the session is declared before the window and therefore outlives it.
class PruebaAdicional : public QObject {
    Q_OBJECT
private slots:
    // The stops the user leaves out: the extra service runs the others at
    // the times the source reaches them, from its own departure.
    void lasParadasQuedanALaMismaHora_data()
    {
        QTest::addColumn<QList<int>>("fuera");
        QTest::newRow("sin la segunda") << QList<int>{2};
        QTest::newRow("sin la tercera") << QList<int>{3};
        QTest::newRow("sólo los extremos") << QList<int>{2, 3};
        // Without the first stop, minute zero moves to the second one, so this row tells offsets
        // counted from the first kept stop apart from offsets counted from the source's departure.
        QTest::newRow("sin la primera") << QList<int>{1};
        QTest::newRow("sin la última") << QList<int>{4};
    }
    void lasParadasQuedanALaMismaHora()
    {
        QFETCH(QList<int>, fuera);
        namespace I = tst_AdicionalInterno;
        SesionOperaciones s;
        const auto f = I::Elegir(s);
        auto v = I::AbrirVisible(s, f);
        QVERIFY(v);
        // Four rows are assumed by the data table, which names stops 1 to 4 by row.
        QCOMPARE(v->griParadas->MaxRows(), 4);
        // A whole day later keeps the departure different from the source's, so the question about
        // an equal departure does not come up; no answer is prepared for it.
        QVERIFY(I::TeclearSalida(*v, I::SalidaDe(f).addDays(1)));
        for (int fila : fuera)
            QVERIFY(I::ClicParada(*v, fila));
        QVERIFY(Usuario::Pulsar(v->cmdCrear));
        QVERIFY2(v->Leer("Exito").toBool(), qPrintable(Pruebas::TextosMostrados().join('|')));
        const QString id = s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'RPA' AND Servicio = 'A" + f.Codigo.mid(1) + "'");
        // Each stop as "stop +minutes from the first kept stop".
        auto horarios = [&](const QString& servicio, const QString& condicion) {
            // The condition is applied twice, to the earliest departure and to the listed stops,
            // and its bare Orden binds to x in the inner query and to h in the outer one. With
            // stops at 07:00, 08:00, 09:30 and 12:00 and the second left out, the minutes are +0,
            // +150 and +300; with the first left out, +0, +90 and +240.
            return s.Valor("SELECT group_concat(Parada || ' +' || m, ', ') FROM (SELECT h.Parada, "
                           "(strftime('%s', h.Partida) - strftime('%s', (SELECT min(Partida) FROM ServiciosParadasHorarios x "
                           "WHERE x.ServicioId = h.ServicioId" + condicion + "))) / 60 AS m FROM ServiciosParadasHorarios h "
                           "WHERE h.ServicioId = " + servicio + condicion + " ORDER BY h.Orden)");
        };
        QStringList ordenes;
        for (int fila : fuera)
            ordenes << QString::number(fila);
        // The new service is read whole, while the source is read without the stops clicked off.
        // Only stops, minutes and sequence are compared, so the new service may number its stops
        // differently.
        QCOMPARE(horarios(id, ""), horarios(f.Id, " AND Orden NOT IN (" + ordenes.join(',') + ")"));
    }

    // On the 1366 x 768 screen the stops, payment forms and discounts read
    // their names whole without scrolling sideways, and the window still fits.
    void lasListasLeenSusNombresEnteros()
    {
        namespace I = tst_AdicionalInterno;
        SesionOperaciones s;
        const auto f = I::Elegir(s);
        // The long name is stored before the window opens, so that the stop list is filled with it
        // and the width checks have a demanding text to measure.
        s.Sql("UPDATE Paradas SET Descripcion = 'Terminal San Martín de los Andes' WHERE Parada = (SELECT Parada FROM "
              "RecorridosParadas WHERE Recorrido = 117 ORDER BY Orden LIMIT 1)");
        auto v = I::AbrirVisible(s, f);
        QVERIFY(v);
        QCOMPARE(Pruebas::FueraDelArea(*v), QString());
        // The button's corner is translated to window coordinates first; its whole rectangle must
        // then lie inside the window.
        QVERIFY(v->rect().contains(QRect(v->cmdCancelar->mapTo(v.get(), QPoint()), v->cmdCancelar->size())));
        // The long name must really be painted, or the checks for cut texts could pass without
        // having met it.
        QVERIFY(TextosCortados::Pintados(v->griParadas->viewport()).contains("Terminal San Martín de los Andes"));
        for (vaSpread* lista : {v->griParadas, v->griFormasPago, v->sprDescuentos}) {
            // An empty list would have no cut text and pass for nothing.
            QVERIFY(lista->MaxRows() > 0);
            QCOMPARE(TextosCortados::ElididosAlRecorrer(lista).join(" | "), QString());
            // Its names in sight as it opens.
            for (const char* nombre : {"Parada", "Descripcion"}) {
                // Both headers are tried on each list, and the one a list lacks is skipped below.
                QString columna = QLatin1String(nombre);
                const int c = FuncionesVarias::GrillaBuscarColumna(lista, columna);
                if (c <= 0)
                    continue;
                int x = 0, y = 0, ancho = 0, alto = 0;
                QVERIFY(lista->GetCellPos(c, 1, &x, &y, &ancho, &alto));
                // The last pixel of a cell is x + width - 1: a cell at 200 that is 150 wide ends
                // at 349. It passes when the viewport's right edge is 349, since QRect::right() is
                // itself the last pixel inside, and fails when it is 348.
                QVERIFY2(x + ancho - 1 <= lista->viewport()->geometry().right(),
                         qPrintable(QStringLiteral("%1: %2 ends at %3 of %4").arg(lista->objectName(), columna).arg(x + ancho - 1)
                                        .arg(lista->viewport()->geometry().right())));
            }
        }
    }

    // Follows one creation from the typed fields to the stored rows: the message, the closed
    // window, the kept stops, the seat layout and the payment form.
    void creaElServicioConSusParadas()
    {
        namespace I = tst_AdicionalInterno;
        SesionOperaciones s;
        const auto f = I::Elegir(s);
        auto v = I::AbrirVisible(s, f);
        QVERIFY(v);
        QVERIFY(I::TeclearSalida(*v, I::SalidaDe(f).addDays(1)));
        QVERIFY(I::ClicParada(*v, 2));
        QVERIFY(Usuario::PulsarConLetra(v->cmdCrear));
        const QString nuevo = "A" + f.Codigo.mid(1);
        QVERIFY2(v->Leer("Exito").toBool(), qPrintable(Pruebas::TextosMostrados().join('|')));
        // Only the last message is compared, so an earlier one would not hide the success text.
        QCOMPARE(Pruebas::TextosMostrados().last(), "Servicio adicional creado con el codigo: " + nuevo);
        QVERIFY(!v->isVisible());
        const QString id = s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'RPA' AND Servicio = '" + nuevo + "'");
        // The rows are ordered in the inner query so that they are joined in travel order. The
        // source is read without Orden 2, the stop clicked off above.
        QCOMPARE(s.Valor("SELECT group_concat(Parada, ' ') FROM (SELECT Parada FROM ServiciosParadasHorarios WHERE ServicioId = " + id
                         + " ORDER BY Orden)"),
                 s.Valor("SELECT group_concat(Parada, ' ') FROM (SELECT Parada FROM ServiciosParadasHorarios WHERE ServicioId = " + f.Id
                         + " AND Orden <> 2 ORDER BY Orden)"));
        // The equality itself is selected and reads 1 when both layouts match; a missing layout on
        // either side would give NULL and fail.
        QCOMPARE(s.Valor("SELECT Distribucion = (SELECT Distribucion FROM Servicios WHERE ServicioId = " + f.Id
                         + ") FROM Servicios WHERE ServicioId = " + id),
                 QString("1"));
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosFormasPago WHERE ServicioId = " + id + " AND Forma = 'EFEC'"), QString("1"));
    }

    // The comments copied to the extra service keep who wrote them, not the
    // user who creates it.
    void losComentariosCopiadosConservanSuAutor()
    {
        namespace I = tst_AdicionalInterno;
        SesionOperaciones s;
        const auto f = I::Elegir(s);
        // Both authors differ from SUPERV, who creates the extra service, so a copy signed by its
        // creator would show. The demo's own comments are removed first to leave exactly two.
        s.Sql("DELETE FROM ServiciosComentarios WHERE ServicioId = " + f.Id
              + "; INSERT INTO ServiciosComentarios (ServicioId, Orden, AltaFecha, Usuario, HojaRuta, Comentario, Agencia) VALUES ("
              + f.Id + ", 1, " + Pruebas::AhoraSql() + ", 'DESPACH', 'N', 'Pasajero con silla de ruedas', ''), (" + f.Id + ", 2, "
              + Pruebas::AhoraSql() + ", 'OTRO', 'S', 'Parada extra en el peaje', '')");
        auto v = I::AbrirVisible(s, f);
        QVERIFY(v);
        QCOMPARE(v->grdComentario->MaxRows(), 2);
        QVERIFY(Usuario::Pulsar(v->chkComentarios));
        // A click that missed the box would still let the creation succeed, only without comments;
        // this check puts the failure where it happens.
        QVERIFY(v->chkComentarios->isChecked());
        QVERIFY(I::TeclearSalida(*v, I::SalidaDe(f).addDays(1)));
        QVERIFY(Usuario::PulsarConLetra(v->cmdCrear));
        QVERIFY2(v->Leer("Exito").toBool(), qPrintable(Pruebas::TextosMostrados().join('|')));
        const QString id = s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'RPA' AND Servicio = 'A" + f.Codigo.mid(1) + "'");
        QCOMPARE(s.Valor("SELECT group_concat(Usuario || ': ' || Comentario, ' | ') FROM (SELECT Usuario, Comentario "
                         "FROM ServiciosComentarios WHERE ServicioId = " + id + " ORDER BY Orden)"),
                 QString("DESPACH: Pasajero con silla de ruedas | OTRO: Parada extra en el peaje"));
    }

    // The departure the user types is the extra service's, on both sides of
    // the source's own: the same departure asks first, and answered No
    // creates nothing.
    void laSalidaTecleadaEsLaDelAdicional_data()
    {
        QTest::addColumn<QString>("cual");
        QTest::addColumn<bool>("pregunta");
        QTest::addColumn<bool>("creado");
        // The first column holds minutes from the source's departure, or a word for midnight. The
        // other two say whether the question is expected and whether a service must exist at the
        // end.
        QTest::newRow("un día después") << "+1440" << false << true;
        QTest::newRow("un minuto después") << "+1" << false << true;
        QTest::newRow("un minuto antes") << "-1" << false << true;
        QTest::newRow("la medianoche siguiente") << "medianoche" << false << true;
        QTest::newRow("la misma salida, confirmada") << "0" << true << true;
        QTest::newRow("la misma salida, no") << "0" << true << false;
    }
    void laSalidaTecleadaEsLaDelAdicional()
    {
        QFETCH(QString, cual);
        QFETCH(bool, pregunta);
        QFETCH(bool, creado);
        namespace I = tst_AdicionalInterno;
        SesionOperaciones s;
        const auto f = I::Elegir(s);
        const QDateTime origen = I::SalidaDe(f);
        // From a source on the 19th at 22:15, "-1" gives 22:14, "+1440" gives 22:15 on the 20th,
        // and midnight gives 00:00 on the 20th.
        const QDateTime nueva = cual == "medianoche" ? QDateTime(origen.date().addDays(1), QTime(0, 0))
                                                     : origen.addSecs(60 * cual.toInt());
        auto v = I::AbrirVisible(s, f);
        QVERIFY(v);
        QVERIFY(I::TeclearSalida(*v, nueva));
        // Clears what was recorded while the window opened, so the messages read below are those
        // of the creation.
        Pruebas::LimpiarGanchos();
        // The question runs modally inside the click, so its answer must be waiting beforehand. It
        // is left only where the question is expected.
        if (pregunta)
            Plataforma::GanchoMensajes::Responder(creado ? vb::vbYes : vb::vbNo);
        QVERIFY(Usuario::Pulsar(v->cmdCrear));
        const QStringList mostrados = Pruebas::TextosMostrados();
        // The emptiness test comes first because first() must not be called on an empty list.
        QCOMPARE(!mostrados.isEmpty() && mostrados.first().startsWith("El adicional a crear tiene la misma fecha"), pregunta);
        QCOMPARE(v->Leer("Exito").toBool(), creado);
        QCOMPARE(I::Adicional(s, f), creado ? nueva.toString("dd/MM/yyyy HH:mm") : QString());
        // A creation closes the window; answering No leaves it open.
        QCOMPARE(v->isVisible(), !creado);
        if (creado)
            QCOMPARE(mostrados.last(), "Servicio adicional creado con el codigo: A" + f.Codigo.mid(1));
    }

    // The user types the new departure, leaves out a stop and presses
    // "Crear"; the server refuses (its answer, a driver error, or its own
    // check after another user made the same extra service meanwhile): its
    // message alone, the window as the user left it, nothing created; once
    // the server takes it, the same fields create it.
    void unaCreacionRechazadaQuedaComoLaDejoElUsuario_data()
    {
        QTest::addColumn<QString>("como");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("su respuesta") << "respuesta" << "La distribución no existe";
        QTest::newRow("un error del servidor") << "error" << "Se perdió la conexión con el servidor";
        // This message names the service's code, which is not known until the source is chosen, so
        // the test fills it in.
        QTest::newRow("otro usuario lo creó") << "otro" << "";
    }
    void unaCreacionRechazadaQuedaComoLaDejoElUsuario()
    {
        QFETCH(QString, como);
        QFETCH(QString, mensaje);
        namespace I = tst_AdicionalInterno;
        SesionOperaciones s;
        const auto f = I::Elegir(s);
        // A day later less half an hour: 19 December at 07:30 becomes 20 December at 07:00. The
        // time differs from the source's too, so a window that went back to the source's values
        // would be noticed.
        const QDateTime nueva = I::SalidaDe(f).addDays(1).addSecs(-30 * 60);
        auto v = I::AbrirVisible(s, f);
        QVERIFY(v);
        QVERIFY(I::TeclearSalida(*v, nueva));
        QVERIFY(I::ClicParada(*v, 2));
        QCOMPARE(FuncionesVarias::GrillaDatoLeer(v->griParadas, "Sel", 2).value(), QString("0"));
        // Row count and highest id in one text, for example "850/912", compared again after the
        // refusal to show that no service was added.
        const QString servicios = s.Valor("SELECT count(*) || '/' || max(ServicioId) FROM Servicios");
        if (como == "otro")
            mensaje = "Ya existe el servicio A" + f.Codigo.mid(1) + " con esa salida";
        Pruebas::LimpiarGanchos();
        {
            // Only one of the two is filled, according to the case. Both end with this block, so
            // the second attempt further down meets the server without them.
            std::optional<RechazoServidor> r;
            std::optional<AntesDeLlamada> otro;
            if (como == "otro")
                otro.emplace("Servicios_Adicional_Crear20", [&] {
                    // The other user's service is inserted just before the creating call, after
                    // the window has done its own part, so the refusal has to come from the
                    // server. OTRO as its author keeps it out of what Adicional reads.
                    QCOMPARE(s.servidor.EjecutarSql("INSERT INTO Servicios (Empresa, Servicio, Fecha, Estado, AltaUsuario) VALUES "
                                                    "('RPA', 'A" + f.Codigo.mid(1) + "', '"
                                                    + nueva.toString("yyyy-MM-dd HH:mm:ss") + "', 'AC', 'OTRO')"),
                             QString());
                });
            else
                r.emplace("Servicios_Adicional_Crear20", mensaje,
                          como == "error" ? RechazoServidor::Forma::Error : RechazoServidor::Forma::Respuesta, 7);
            QVERIFY(Usuario::Pulsar(v->cmdCrear));
            // Shows that the call was really reached, and once only; the messages alone would not
            // tell.
            QCOMPARE(r ? r->Rechazadas() : otro->Veces(), 1);
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(v->isVisible());
        QVERIFY(!v->Leer("Exito").toBool());
        // The date, the time and the unticked stop must all still be the user's, since the second
        // attempt relies on them without typing anything again.
        QCOMPARE(v->txtFecha->Fecha(), nueva.date());
        QCOMPARE(v->txtHora->Value(), nueva.time().toString("HH:mm"));
        QCOMPARE(FuncionesVarias::GrillaDatoLeer(v->griParadas, "Sel", 2).value(), QString("0"));
        QCOMPARE(I::Adicional(s, f), QString());
        // Here the other user's service remains in the table, so the count has changed and a
        // second attempt would be refused as well.
        if (como == "otro")
            return;
        QCOMPARE(s.Valor("SELECT count(*) || '/' || max(ServicioId) FROM Servicios"), servicios);
        Pruebas::LimpiarGanchos();
        // The same fields are sent again untouched, and the stored stops must still lack the
        // second one.
        QVERIFY(Usuario::Pulsar(v->cmdCrear));
        QVERIFY2(v->Leer("Exito").toBool(), qPrintable(Pruebas::TextosMostrados().join('|')));
        QCOMPARE(I::Adicional(s, f), nueva.toString("dd/MM/yyyy HH:mm"));
        const QString id = s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'RPA' AND Servicio = 'A" + f.Codigo.mid(1) + "'");
        QCOMPARE(s.Valor("SELECT group_concat(Parada, ' ') FROM (SELECT Parada FROM ServiciosParadasHorarios WHERE ServicioId = " + id
                         + " ORDER BY Orden)"),
                 s.Valor("SELECT group_concat(Parada, ' ') FROM (SELECT Parada FROM ServiciosParadasHorarios WHERE ServicioId = " + f.Id
                         + " AND Orden <> 2 ORDER BY Orden)"));
    }

    // The journey's kilometres are unknown: the user types them when asked,
    // on both sides of zero; the server may refuse them (its code, or a
    // driver error, said once); a refused or cancelled distance creates
    // nothing and stores no distance.
    void laDistanciaTecleada_data()
    {
        QTest::addColumn<QString>("kms");
        QTest::addColumn<QString>("como");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("guardada");
        QTest::newRow("400") << "400" << "" << "" << "400";
        QTest::newRow("1") << "1" << "" << "" << "1";
        QTest::newRow("0") << "0" << "" << "El kilometraje es 0\n¿ Desea Cancelar " << "";
        // Each "@" stands for the name of an end stop, put in by the test once the window has its
        // list.
        QTest::newRow("ninguno") << "" << "" << "No ha indicado los km de distancia entre @ y @\n¿ Desea Cancelar " << "";
        // Half a kilometre is not zero, so it gets past the window's question and is refused by
        // the server with code 2.
        QTest::newRow("medio kilómetro") << "0.5" << "" << "Error al Insertar Distancia : 2" << "";
        QTest::newRow("rechazada por su código") << "400" << "codigo" << "Error al Insertar Distancia : 1" << "";
        QTest::newRow("rechazada por un error") << "400" << "error" << "Otro usuario cargó la distancia" << "";
    }
    void laDistanciaTecleada()
    {
        QFETCH(QString, kms);
        QFETCH(QString, como);
        QFETCH(QString, aviso);
        QFETCH(QString, guardada);
        namespace I = tst_AdicionalInterno;
        SesionOperaciones s;
        const auto f = I::Elegir(s);
        // No journey knows the kilometres of this one.
        s.Sql("UPDATE RecorridosHorarios SET Kms = 0 WHERE Recorrido IN (117, 118)");
        auto v = I::AbrirVisible(s, f);
        QVERIFY(v);
        QVERIFY(I::TeclearSalida(*v, I::SalidaDe(f).addDays(1)));
        // The third stop is left out and both ends stay, so the missing distance is the one
        // between rows 1 and 4.
        QVERIFY(I::ClicParada(*v, 3));
        const QString desde = FuncionesVarias::GrillaDatoLeer(v->griParadas, "Codigo", 1).value().trimmed();
        const QString hasta = FuncionesVarias::GrillaDatoLeer(v->griParadas, "Codigo", 4).value().trimmed();
        // Only the row with nothing typed contains "@ y @"; the other texts stay as they are.
        aviso.replace("@ y @", FuncionesVarias::GrillaDatoLeer(v->griParadas, "Parada", 1).value().trimmed() + " y "
                                   + FuncionesVarias::GrillaDatoLeer(v->griParadas, "Parada", 4).value().trimmed());
        const QString distancias = s.Valor("SELECT count(*) FROM Distancias");
        // The input box opens inside the click on cmdCrear, so its script is set up before it.
        // With an empty text nothing is typed and Return accepts the empty box.
        Plataforma::GanchoModal::Guionar("InputBox", [kms](QWidget* w) {
            QVERIFY(Usuario::Mostrar(w));
            QVERIFY(Usuario::Teclear(kms));
            QVERIFY(Usuario::Tecla(QKeySequence("Return")));
        });
        // The answers are used in the order they are given, so this one must precede the Yes
        // below.
        Plataforma::GanchoMensajes::Responder(vb::vbOK);   // the server's text
        // An empty text converts to 0 like "0", while "0.5" counts as a distance and goes on to
        // the confirmation.
        const bool pasa = kms.toDouble() != 0;
        Plataforma::GanchoMensajes::Responder(vb::vbYes);  // the distance confirmed, or the question to cancel
        std::optional<RechazoServidor> r;
        // Created only for the two refused rows: one fails with a driver error carrying the text,
        // the other with return code 1, which the window shows in its own words.
        if (!como.isEmpty())
            r.emplace("Distancias_Alta", aviso, como == "error" ? RechazoServidor::Forma::Error : RechazoServidor::Forma::Retorno, 1);
        QVERIFY(Usuario::Pulsar(v->cmdCrear));
        const QStringList mostrados = Pruebas::TextosMostrados();
        QVERIFY(!mostrados.isEmpty());
        QCOMPARE(mostrados.first(), QString("Falta la distancia entre la primera y la última parada del recorrido"));
        if (guardada.isEmpty()) {
            QCOMPARE(mostrados.last(), aviso);
            // A refused distance shows three messages: the missing distance, the confirmation and
            // the refusal. Zero or nothing typed shows two: the missing distance and the question
            // to cancel.
            QCOMPARE(mostrados.size(), pasa ? 3 : 2);
            QVERIFY(v->isVisible());
            QCOMPARE(I::Adicional(s, f), QString());
            QCOMPARE(s.Valor("SELECT count(*) FROM Distancias"), distancias);
            return;
        }
        QVERIFY2(v->Leer("Exito").toBool(), qPrintable(mostrados.join('|')));
        // The distance is stored once in each direction, so 400 typed reads back as "400,400".
        QCOMPARE(s.Valor("SELECT group_concat(Kms) FROM Distancias WHERE Empresa = 'RPA' AND ((Origen = " + desde + " AND Destino = "
                         + hasta + ") OR (Origen = " + hasta + " AND Destino = " + desde + "))"),
                 guardada + ',' + guardada);
        const QString id = s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'RPA' AND Servicio = 'A" + f.Codigo.mid(1) + "'");
        // Four stops less the one left out.
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosParadasHorarios WHERE ServicioId = " + id), QString("3"));
    }

    // A distance given is stored once, and the creation tried again over the same temporary rows.
    void laDistanciaPedidaSeReintentaSinDuplicar()
    {
        namespace I = tst_AdicionalInterno;
        SesionOperaciones s;
        const auto f = I::Elegir(s);
        s.Sql("UPDATE RecorridosHorarios SET Kms = 0 WHERE Recorrido IN (117, 118)");
        auto v = I::AbrirVisible(s, f);
        QVERIFY(v);
        QVERIFY(I::TeclearSalida(*v, I::SalidaDe(f).addDays(1)));
        QVERIFY(I::ClicParada(*v, 3));
        Plataforma::GanchoModal::Guionar("InputBox", [](QWidget* w) {
            QVERIFY(Usuario::Mostrar(w));
            QVERIFY(Usuario::Teclear("400"));
            QVERIFY(Usuario::Tecla(QKeySequence("Return")));
        });
        Plataforma::GanchoMensajes::Responder(vb::vbOK);    // the server's text
        Plataforma::GanchoMensajes::Responder(vb::vbYes);   // the distance confirmed
        // Forgets the calls made while the window opened, so the counts below belong to this
        // creation.
        s.LimpiarRegistro();
        QVERIFY(Usuario::Pulsar(v->cmdCrear));
        QVERIFY2(v->Leer("Exito").toBool(), qPrintable(Pruebas::TextosMostrados().join('|')));
        // The first call is turned down for lack of a distance and the second follows once it is
        // stored. The distance itself is sent only once.
        QCOMPARE(s.Llamadas("Servicios_Adicional_Crear20").size(), 2);
        QCOMPARE(s.Llamadas("Distancias_Alta").size(), 1);
        const QString id = s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'RPA' AND Servicio = 'A" + f.Codigo.mid(1) + "'");
        // Rows left by the first call and added again by the second would show here as more than
        // three stops, and below as more payment forms than the company has.
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosParadasHorarios WHERE ServicioId = " + id), QString("3"));
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosFormasPago WHERE ServicioId = " + id),
                 s.Valor("SELECT count(*) FROM FormasPago WHERE Empresa = 'RPA'"));
    }

    // The stock list is the stock window's: the seats marked for an agency
    // and the counts held per agency, each over its section; released stock
    // is not listed.
    void elStockEsElDeLaVentanaDeStock()
    {
        SesionOperaciones s;
        const auto f = tst_AdicionalInterno::Elegir(s);
        // Three seats by count for one agency, one marked seat for another, and a history row that
        // already has its Baja. The list must give 3 + 1 = 4; a fifth row would be the released
        // seat 30.
        s.Sql("INSERT INTO ServiciosStock (ServicioId, Agencia, Butacas) VALUES (" + f.Id + ", 'TAN002', 3);"
              "INSERT OR REPLACE INTO ServiciosButacas (ServicioId, Butaca, AgenciaStock) VALUES (" + f.Id + ", 5, 'BBL001');"
              "INSERT INTO ServiciosStockHistoria (ServicioId, Agencia, Butaca, OrdenDesde, Usuario, Alta, Baja) VALUES ("
              + f.Id + ", 'TAN002', 30, 1, 'SUPERV', " + Pruebas::AhoraSql(-5) + ", " + Pruebas::AhoraSql(-1) + ")");
        auto v = tst_AdicionalInterno::AbrirVisible(s, f);
        QVERIFY(v);
        QCOMPARE(v->grdStock->MaxRows(), 4);
        // The stock window counts the same seats.
        int enVentana = 0;
        // The same stock asked through the stock window's procedure, which takes the departure
        // month first, hence Clave and not Salida.
        QVERIFY(s.app.ConsultarSQL(
            Llamada(QStringLiteral("Servicios_Stock_Age_Grilla")).Texto("RPA").Texto(f.Codigo).Texto(f.Clave)));
        s.app.MoveFirst();
        // Seats are added up instead of rows, since one row may hold several. The record moves
        // along with the counter.
        for (int i = 1; i <= s.app.cantidad(); ++i, s.app.MoveNext())
            enVentana += s.app.Campo(QStringLiteral("Butacas")).toInt();
        QCOMPARE(enVentana, 4);
        // Each over the whole journey: the first and last stops of the stop list.
        const QString primera = FuncionesVarias::GrillaDatoLeer(v->griParadas, "Codigo", 1).value().trimmed();
        // The last stop is read from the last row, so it does not depend on the number of stops.
        const QString ultima =
            FuncionesVarias::GrillaDatoLeer(v->griParadas, "Codigo", v->griParadas->MaxRows()).value().trimmed();
        QStringList agencias;
        for (int f = 1; f <= v->grdStock->MaxRows(); ++f) {
            QCOMPARE(FuncionesVarias::GrillaDatoLeer(v->grdStock, "Origen", f).value().trimmed(), primera);
            QCOMPARE(FuncionesVarias::GrillaDatoLeer(v->grdStock, "Destino", f).value().trimmed(), ultima);
            agencias << FuncionesVarias::GrillaDatoLeer(v->grdStock, "Agencia", f).value().trimmed();
        }
        QCOMPARE(agencias.count("TAN002"), 3);
        QCOMPARE(agencias.count("BBL001"), 1);
        // All of them can be copied.
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(v->chkCopiarStock));
        // With all stops ticked, no section lacks an end, so the copy is accepted without a
        // message and each row becomes ticked.
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        for (int f = 1; f <= v->grdStock->MaxRows(); ++f)
            QCOMPARE(FuncionesVarias::GrillaDatoLeer(v->grdStock, "Sel", f).value(), QString("1"));
    }

    // One seat the server refuses stops the whole creation, and the list then shows which one it
    // was.
    void lasButacasRechazadasQuedanMarcadas()
    {
        SesionOperaciones s;
        const auto f = tst_AdicionalInterno::Elegir(s);
        // Seat 3 is accepted and seat 99 is not; they become rows 1 and 2 of the stock list.
        s.Sql("INSERT OR REPLACE INTO ServiciosButacas (ServicioId, Butaca, AgenciaStock) VALUES (" + f.Id + ", 3, 'RET001'), (" + f.Id
              + ", 99, 'RET001')");
        auto v = tst_AdicionalInterno::AbrirVisible(s, f);
        QVERIFY(v);
        QCOMPARE(v->grdStock->MaxRows(), 2);
        QVERIFY(tst_AdicionalInterno::TeclearSalida(*v, tst_AdicionalInterno::SalidaDe(f).addDays(1)));
        QVERIFY(Usuario::Pulsar(v->chkCopiarStock));
        QCOMPARE(FuncionesVarias::GrillaDatoLeer(v->grdStock, "Sel", 2).value(), QString("1"));
        QVERIFY(Usuario::Pulsar(v->cmdCrear));
        QVERIFY(!v->Leer("Exito").toBool());
        QString nombre = "Asiento";
        const int c = FuncionesVarias::GrillaBuscarColumna(v->grdStock, nombre);
        QCOMPARE(v->grdStock->GetText(c, 2).trimmed(), QString("99"));
        // The refused seat is bold on red, while the accepted one above it keeps its normal
        // weight, so the mark points at the seat and not at the whole list.
        QVERIFY(v->grdStock->Efectivo(c, 2).fuente.bold());
        QCOMPARE(v->grdStock->Efectivo(c, 2).fondo, QColor(255, 0, 0));
        QVERIFY(!v->grdStock->Efectivo(c, 1).fuente.bold());
        // Nothing is kept of the attempt, although seat 3 alone would have been taken.
        QCOMPARE(s.Valor("SELECT count(*) FROM Servicios WHERE Servicio = 'A" + f.Codigo.mid(1) + "'"), QString("0"));
        // Unticking a stop that ends a ticked stocked section is refused.
        Pruebas::LimpiarGanchos();
        // The refused creation leaves the window open with its stock still ticked, and the first
        // stop begins those sections. The click must therefore be undone, with the message as its
        // only other effect.
        QVERIFY(tst_AdicionalInterno::ClicParada(*v, 1));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No es posible desactivar. Existe stock seleccionado para esta parada"});
        QCOMPARE(FuncionesVarias::GrillaDatoLeer(v->griParadas, "Sel", 1).value(), QString("1"));
    }
};

// The class is declared in a .cpp with Q_OBJECT, so its generated moc code has to be included
// after it.
ZOLM_PRUEBA(PruebaAdicional)
#include "tst_Adicional.moc"
