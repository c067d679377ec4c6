// The occasional service: route editing, the choice of route and journey,
// one service or a range made on the server, and the range confirmation,
// on the shown window: stops clicked, hours and days typed into the route,
// the buttons pressed with the mouse.
#include "Pruebas.h"
#include "TextosCortados.h"
#include "Usuario.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "../services/OperacionesDePrueba.h"
#include "platform/vaSpread.h"
#include "services/occasional/frmServiciosEventual.h"
#include "services/occasional/frmServiciosEventualRangoConf.h"
#include "services/occasional/frmServiciosEventualRecSel.h"
#include "services/occasional/frmServiciosEventualRutaSel.h"
#include "services/occasional/frmServicioStock.h"
#include "ui/VentanaPendiente.h"

namespace {

// The window on ZOL 1003 of tomorrow (journey 101, nine stops from 13:00), as the board opens it;
// its departures carry no passengers, reservations or stock unless a test gives them some.
struct Eventual {
    SesionOperaciones s;
    QDateTime salida;
    frmServiciosEventual* v = nullptr;

    explicit Eventual(const QString& antes = QString())
    {
        s.Sql("DELETE FROM ServiciosButacasTramos WHERE ServicioId IN (SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' "
              "AND Servicio = '1003'); DELETE FROM ServiciosButacas WHERE ServicioId IN (SELECT ServicioId FROM Servicios "
              "WHERE Empresa = 'ZOL' AND Servicio = '1003')");
        if (!antes.isEmpty())
            s.Sql(antes);
        salida = QDateTime(RelojSistema::Hoy().addDays(1), QTime(13, 0));
        Abrir();
    }
    // A fresh window on the same session.
    void Abrir()
    {
        if (Ventana::HayInstancia<frmServiciosEventual>())
            delete v;
        v = Ventana::Instancia<frmServiciosEventual>();
        v->Fijar("Empresa", "ZOL").Fijar("Servicio", "1003").Fijar("Camino", "101").Fijar("Fecha", salida)
            .Fijar("ServicioClaseOriginal", "CAM").Fijar("PermisoModificarClase", false);
        v->Cargar();
        QVERIFY(Usuario::Mostrar(v));
        s.odbc.Textos.clear();
    }
    // A route row chosen with a click on its hour.
    bool EnFila(int fila) const { return Usuario::ClicCelda(Ruta(), 4, fila); }
    // The stop of the available list clicked (a click marks it).
    bool Marcar(int fila) const { return Usuario::ClicCelda(Disponibles(), 2, fila); }
    // The rows of the route chosen and taken out with the button.
    bool Quitar(int fila) const { return EnFila(fila) && Usuario::Pulsar(v->cmdQuitarParada); }
    // An hour typed into a route row.
    bool Hora(int fila, const QString& hora) const { return Usuario::EscribirEnCelda(Ruta(), 4, fila, hora); }
    ~Eventual()
    {
        if (Ventana::HayInstancia<frmServiciosEventual>())
            delete v;
    }
    vaSpread* Ruta() const { return v->grdRecorridoOriginal; }
    vaSpread* Disponibles() const { return v->grdLocalidadesDisponibles; }
    QStringList Codigos() const
    {
        QStringList r;
        for (int f = 1; f <= Ruta()->MaxRows(); ++f)
            r << Ruta()->GetText(1, f);
        return r;
    }
    int FilaDisponible(const QString& codigo) const
    {
        for (int f = 1; f <= Disponibles()->MaxRows(); ++f)
            if (Disponibles()->GetText(2, f).startsWith(codigo))
                return f;
        return -1;
    }
    QString Parada(const QString& abreviatura) const
    {
        return s.Valor("SELECT printf('%03d', Parada) FROM Paradas WHERE Abreviatura = '" + abreviatura + "'");
    }
    QString Servicios(const QString& codigo) const
    {
        return s.Valor("SELECT coalesce(group_concat(strftime('%d/%m %H:%M', Fecha) || ' ' || Recorrido || ' ' || Tipo, ';'), '') FROM "
                       "(SELECT * FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '" + codigo + "' ORDER BY Fecha)");
    }
};

QStringList Mensajes() { return Pruebas::TextosMostrados(); }

} // namespace

class PruebaServiciosEventual : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { AbrirComoPendientes(); }
    void cleanupTestCase() { RestaurarConstruidas(); }
    void init() { VentanaPendiente::Limpiar(); }

    void cargaLaRutaDelServicio()
    {
        Eventual e;
        QCOMPARE(e.Ruta()->MaxRows(), 9);
        QCOMPARE(e.Ruta()->GetText(1, 1), e.Parada("RET"));
        QCOMPARE(e.v->lblFechaN->text(), e.salida.toString("dd/MM/yyyy HH:mm"));
        QCOMPARE(e.Ruta()->GetText(7, 2), QString("90"));
        // No stop of the route is offered, and ZOL may shift stops by a day.
        QCOMPARE(e.FilaDisponible(e.Parada("ZAR")), -1);
        QVERIFY(e.FilaDisponible(e.Parada("MDZ")) > 0);
        QVERIFY(!e.v->cmdAgregarDia->isHidden());
    }

    // The route reads its stops and dates whole (the grid scrolls sideways
    // for its other columns), as does the list of stops to add.
    void laRutaSeLeeEntera()
    {
        Eventual e;
        const QStringList pintados = TextosCortados::PintadosAlRecorrer(e.Ruta());
        for (const QString& texto : {QStringLiteral("Retiro - Terminal de Ómnibus"), e.salida.toString("dd/MM/yyyy")})
            QVERIFY2(pintados.contains(texto), qPrintable(pintados.join('|')));
        for (vaSpread* g : {e.Ruta(), e.Disponibles()})
            QCOMPARE(TextosCortados::ElididosAlRecorrer(g).join(" | "), QString());
    }

    void insertaLasElegidasEnSuOrden()
    {
        Eventual e;
        const QStringList elegidas = {e.Disponibles()->GetText(2, 5).left(3), e.Disponibles()->GetText(2, 2).left(3),
                                      e.Disponibles()->GetText(2, 9).left(3)};
        const QString antigua3 = e.Ruta()->GetText(1, 3);
        e.v->lblRutaN->setText("01");   // a journey chosen before, as the picker writes it
        e.v->lblRecorridoN->setText("101");
        for (int f : {5, 2, 9})
            QVERIFY(e.Marcar(f));
        QCOMPARE(e.Disponibles()->GetText(1, 2), QString("2"));
        QVERIFY(e.EnFila(3));
        QVERIFY(Usuario::Pulsar(e.v->cmdAgregarParadaArriba));
        QCOMPARE(e.Codigos().mid(2, 4), (QStringList{elegidas[0], elegidas[1], elegidas[2], antigua3}));
        QCOMPARE(e.Ruta()->MaxRows(), 12);
        QCOMPARE(e.FilaDisponible(elegidas[0]), -1);
        QCOMPARE(e.v->CantidadSeleccionadas, 0);
        // New rows start without a time; a journey chosen before no longer holds.
        QVERIFY(e.Ruta()->GetText(4, 3).isEmpty());
        QVERIFY(e.v->lblRutaN->text().isEmpty() && e.v->lblRecorridoN->text().isEmpty());
    }

    void desmarcarRenumeraYSinMarcasNoInserta()
    {
        Eventual e;
        for (int f : {1, 2, 3})
            QVERIFY(e.Marcar(f));
        QVERIFY(e.Marcar(2));
        QCOMPARE(e.Disponibles()->GetText(1, 3), QString("2"));
        QCOMPARE(e.Disponibles()->GetText(1, 2), QString());
        QVERIFY(!e.v->FilaMarcada(2));
        QVERIFY(Usuario::Pulsar(e.v->cmdQuitarSeleccion));
        QVERIFY(Usuario::Pulsar(e.v->cmdAgregarParadasAbajo));
        QCOMPARE(Mensajes(), QStringList{"No hay paradas seleccionadas"});
        QCOMPARE(e.Ruta()->MaxRows(), 9);
    }

    void quitarRechazaFilasConEstadoYDevuelveLasParadas()
    {
        // A passenger getting on at the fourth stop.
        Eventual e;
        e.Ruta()->SetText(5, 4, "2");
        QVERIFY(e.Quitar(4));
        QCOMPARE(Mensajes(), QStringList{"No se puede borrar alguna de las filas seleccionadas porque hay descenso o "
                                         "ascenso de pasajeros, reservas o stock en la parada"});
        QCOMPARE(e.Ruta()->MaxRows(), 9);
        const QString zar = e.Parada("ZAR");
        e.v->lblRutaN->setText("01");   // a journey chosen before, as the picker writes it
        e.v->lblRecorridoN->setText("101");
        QVERIFY(e.Quitar(2));
        QCOMPARE(e.Ruta()->MaxRows(), 8);
        QCOMPARE(e.v->ParadasQuitadas, QStringList{zar});
        QVERIFY(e.v->lblRutaN->text().isEmpty() && e.v->lblRecorridoN->text().isEmpty());
        // Added again, it is no longer a removed stop.
        QVERIFY(e.Marcar(e.FilaDisponible(zar)));
        QVERIFY(e.EnFila(1));
        QVERIFY(Usuario::Pulsar(e.v->cmdAgregarParadasAbajo));
        QCOMPARE(e.Codigos().at(1), zar);
        QVERIFY(e.v->ParadasQuitadas.isEmpty());
    }

    void moverUnDia_data()
    {
        QTest::addColumn<int>("dias");
        QTest::addColumn<int>("tramo");
        QTest::addColumn<bool>("acepta");
        QTest::newRow("+1 con 60") << 1 << 60 << true;
        QTest::newRow("+1 con 61") << 1 << 61 << false;
        QTest::newRow("-1 con -60") << -1 << -60 << true;
        QTest::newRow("-1 con -61") << -1 << -61 << false;
    }
    void moverUnDia()
    {
        QFETCH(int, dias);
        QFETCH(int, tramo);
        QFETCH(bool, acepta);
        Eventual e;
        QVERIFY2(e.v->cmdAgregarDia->isVisible(), "the demo's ZOL does not move stops by a day");
        const QString antes = e.Ruta()->GetText(3, 3);
        // The third stop's hour typed so its section is that long.
        const QTime anterior = QTime::fromString(e.Ruta()->GetText(4, 2), "HH:mm");
        QVERIFY(e.Hora(3, anterior.addSecs(tramo * 60).toString("HH:mm")));
        QCOMPARE(e.Ruta()->GetText(7, 3), QString::number(tramo));
        QCOMPARE(e.Ruta()->GetText(3, 3), antes);
        QVERIFY(e.EnFila(3));
        QVERIFY(Usuario::Pulsar(dias > 0 ? e.v->cmdAgregarDia : e.v->cmdRestarDia));
        const QString despues = QDate::fromString(antes, "dd/MM/yyyy").addDays(acepta ? dias : 0).toString("dd/MM/yyyy");
        QCOMPARE(e.Ruta()->GetText(3, 3), despues);
        QCOMPARE(Mensajes(), acepta ? QStringList{} : QStringList{"No puede haber tramos de mas de 1500 minutos"});
        // The rows after it keep their dates.
        QCOMPARE(e.Ruta()->GetText(3, 4), antes);
        // The first stop never moves.
        QVERIFY(e.EnFila(1));
        QVERIFY(Usuario::Pulsar(e.v->cmdAgregarDia));
        QCOMPARE(e.Ruta()->GetText(3, 1), e.salida.toString("dd/MM/yyyy"));
    }

    void laHoraAnteriorPasaAlDiaSiguiente_data()
    {
        QTest::addColumn<int>("negativos");
        QTest::addColumn<int>("dias");
        QTest::addColumn<QString>("tramo");
        QTest::newRow("sin tramos negativos") << 0 << 1 << "90";
        QTest::newRow("con tramos negativos") << 1 << 0 << "-1350";
    }
    void laHoraAnteriorPasaAlDiaSiguiente()
    {
        QFETCH(int, negativos);
        QFETCH(int, dias);
        QFETCH(QString, tramo);
        Eventual e;
        e.v->PermiteTramosNegativos = negativos;   // the company's setting, as its design gives it
        QVERIFY(e.Hora(1, "23:30"));
        QVERIFY(e.Hora(2, "01:00"));
        const QDate dia = e.salida.date();
        QCOMPARE(e.Ruta()->GetText(3, 2), dia.addDays(dias).toString("dd/MM/yyyy"));
        QCOMPARE(e.Ruta()->GetText(7, 2), tramo);
        QCOMPARE(e.Ruta()->Efectivo(7, 2).fuente.bold(), negativos == 1);
        // A time left empty (the hour cell's editor takes no empty time; a route may come with one): the
        // previous stop's day, section 0 in bold red, the next counts from the last time.
        e.Ruta()->SetText(4, 3, "");
        QVERIFY(e.Hora(4, "01:30"));
        QCOMPARE(e.Ruta()->GetText(3, 3), e.Ruta()->GetText(3, 2));
        QCOMPARE(e.Ruta()->GetText(7, 3), QString("0"));
        QCOMPARE(e.Ruta()->Efectivo(7, 3).tinta, QColor(255, 0, 0));
        QCOMPARE(e.Ruta()->GetText(7, 4), QString("30"));
    }

    // The choice of route and journey on accept, and what each case makes on the server.
    void eligeRutaYRecorrido_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QStringList>("abiertas");
        QTest::addColumn<QString>("creado");
        QTest::newRow("a: el recorrido elegido") << "a" << QStringList{} << "101";
        QTest::newRow("b: un recorrido que concuerda") << "b" << QStringList{} << "101";
        QTest::newRow("c: varios recorridos") << "c" << QStringList{"frmServiciosEventualRecSel"} << "117";
        QTest::newRow("d: una ruta sin recorrido") << "d" << QStringList{"frmRecorridosABM"} << "";
        QTest::newRow("e: ninguna ruta") << "e" << QStringList{"frmRutasABM", "frmRecorridosABM"} << "";
    }
    void eligeRutaYRecorrido()
    {
        QFETCH(QString, caso);
        QFETCH(QStringList, abiertas);
        QFETCH(QString, creado);
        // For c: a copy of journey 101's stops as journey 117's twin, so two journeys fit.
        Eventual e(caso == "c" ? "INSERT INTO RecorridosEmpresas (Empresa, Recorrido) SELECT 'ZOL', 199;"
                                 "INSERT INTO Recorridos VALUES (199, 'Copia');"
                                 "INSERT INTO RecorridosDatos (Recorrido, Empresa, Ruta) VALUES (199, 'ZOL', '01');"
                                 "INSERT INTO RecorridosParadas SELECT 199, Orden, Parada FROM RecorridosParadas WHERE Recorrido = 101;"
                                 "INSERT INTO RecorridosHorarios SELECT 199, Orden, MinutosLlegada, MinutosSalida, Kms "
                                 "FROM RecorridosHorarios WHERE Recorrido = 101"
                               : QString());
        if (caso == "a") {
            // The journey chosen in its picker.
            Plataforma::GanchoModal::Guionar("frmServiciosEventualRecSel", [](QWidget* w) {
                QVERIFY(Usuario::Mostrar(w));
                auto* combo = w->findChild<QComboBox*>("cmbRecorridos");
                QVERIFY(Usuario::Elegir(combo, "01 101"));
                QVERIFY(Usuario::Pulsar(w->findChild<QPushButton*>("cmdAceptar")));
            });
            QVERIFY(Usuario::Pulsar(e.v->cmdSeleccionarRecorrido));
            QCOMPARE(e.v->lblRutaN->text() + " " + e.v->lblRecorridoN->text(), QString("01 101"));
            Plataforma::GanchoModal::Limpiar();
        } else if (caso == "d" || caso == "e") {
            // d: a stop left out (route 01 still runs the others); e: a stop no route runs.
            QVERIFY(e.Quitar(2));
            if (caso == "e") {
                QVERIFY(e.Marcar(e.FilaDisponible(e.Parada("MDZ"))));
                QVERIFY(e.EnFila(1));
                QVERIFY(Usuario::Pulsar(e.v->cmdAgregarParadasAbajo));
                QVERIFY(e.Hora(2, "13:10"));
            }
        }
        if (caso == "e")
            VentanaPendiente::Responder("frmRutasABM", {{"RutaCreada", "77"}});
        if (caso == "c")
            Plataforma::GanchoModal::Guionar("frmServiciosEventualRecSel", [](QWidget* w) {
                QVERIFY(Usuario::Mostrar(w));
                auto* combo = w->findChild<QComboBox*>("cmbRecorridos");
                QCOMPARE(combo->count(), 2);
                QVERIFY(Usuario::Elegir(combo, "01 199"));
                QVERIFY(Usuario::Pulsar(w->findChild<QPushButton*>("cmdAceptar")));
            });
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(e.v->cmdAceptar));
        QCOMPARE(Plataforma::GanchoModal::Abiertas().mid(0, abiertas.size()), abiertas);
        if (caso == "d" || caso == "e") {
            // The editors are stand-ins here: nothing is created; the journey editor is given the company.
            QVERIFY(Mensajes().contains("No se creo ningún recorrido") || Mensajes().contains("No se creo ninguna ruta"));
            const auto& a = VentanaPendiente::Aperturas().last();
            QCOMPARE(a.Clase, QString("frmRecorridosABM"));
            QVERIFY(a.Propiedades.contains({"Empresa", e.v->Empresa}));
            QVERIFY(a.Propiedades.contains({"CodigoRuta", caso == "d" ? "01" : "77"}));
            QCOMPARE(e.Servicios("E003"), QString());
            return;
        }
        const QString codigo = "E003";
        QCOMPARE(e.Servicios(codigo), e.salida.toString("dd/MM HH:mm") + " " + (caso == "c" ? "199" : creado) + " EV");
        QVERIFY(Mensajes().contains("El servicio se generó con el codigo: E003"));
        // A service made is good news: the information icon, not the error's.
        for (const Plataforma::MensajeMostrado& m : Plataforma::GanchoMensajes::Mostrados())
            if (m.texto.startsWith("El servicio se generó"))
                QCOMPARE(m.icono, int(vb::vbInformation));
        QCOMPARE(e.v->lblServicioN->text(), codigo);
        QVERIFY(e.v->cmdVolver->isVisibleTo(e.v) && !e.v->cmdAceptar->isVisibleTo(e.v));
    }

    // A journey made in the real journey editor carries the service, and is offered when the same stops come again.
    void elRecorridoDelEditorSeUsaYSeOfrece()
    {
        RestaurarConstruidas();
        Eventual e;
        QVERIFY(e.Quitar(2));
        const QString paradas = e.Codigos().join(',');
        Plataforma::GanchoModal::Guionar("frmRecorridosABM", [](QWidget* w) {
            QVERIFY(Usuario::Mostrar(w));
            QCOMPARE(w->windowTitle(), QString("Agregar Recorrido"));
            QCOMPARE(w->findChild<QComboBox*>("cmbRutas")->currentText().left(2), QString("01"));
            QVERIFY(Usuario::Completar(w->findChild<QLineEdit*>("txtCodigoRecorrido"), "950"));
            QVERIFY(Usuario::Pulsar(w->findChild<QPushButton*>("cmdAgregar")));
        });
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(e.v->cmdAceptar));
        AbrirComoPendientes();
        QVERIFY(Mensajes().contains("Recorrido Creado: 950"));
        QCOMPARE(e.s.Valor("SELECT Empresa || ' ' || Ruta FROM RecorridosDatos WHERE Recorrido = 950"), QString("ZOL 01"));
        QCOMPARE(e.s.Valor("SELECT group_concat(printf('%03d', Parada), ',') FROM "
                           "(SELECT Parada FROM RecorridosParadas WHERE Recorrido = 950 ORDER BY Orden)"),
                 paradas);
        QCOMPARE(e.Servicios("E003"), e.salida.toString("dd/MM HH:mm") + " 950 EV");
        QCOMPARE(e.v->lblRutaN->text() + " " + e.v->lblRecorridoN->text(), QString("01 950"));

        e.Abrir();
        QVERIFY(e.Quitar(2));
        QStringList ofrecidos;
        Plataforma::GanchoModal::Guionar("frmServiciosEventualRecSel", [&](QWidget* w) {
            QVERIFY(Usuario::Mostrar(w));
            auto* combo = w->findChild<QComboBox*>("cmbRecorridos");
            for (int i = 0; i < combo->count(); ++i)
                ofrecidos << combo->itemText(i);
            QVERIFY(Usuario::CajaDeCierre(w));
        });
        QVERIFY(Usuario::Pulsar(e.v->cmdSeleccionarRecorrido));
        QCOMPARE(ofrecidos, QStringList{"01 950"});
    }

    // The pickers write their answer into the occasional service; accepting with nothing chosen keeps them open.
    void losSelectoresEscribenEnElLlamador()
    {
        Eventual e;
        auto* rec = new frmServiciosEventualRecSel(e.v);
        rec->Empresa = "ZOL";
        rec->Generacion = true;
        rec->BorrarRecorridos();
        rec->AgregarRecorrido("09", "101");
        rec->AgregarRecorrido("226", "113");
        rec->Cargar();
        QVERIFY(Usuario::Mostrar(rec));
        QVERIFY(rec->lblTitulo->text().startsWith("Por favor, seleccione la ruta y el recorrido"));
        QVERIFY(Usuario::Pulsar(rec->cmdAceptar));
        QCOMPARE(Mensajes(), QStringList{"No seleccionó ninguna ruta/recorrido"});
        QVERIFY(rec->isVisible());
        QCOMPARE(rec->grdRecorrido->MaxRows(), 0);
        QVERIFY(Usuario::Elegir(rec->cmbRecorridos, rec->cmbRecorridos->itemText(1)));
        QVERIFY(Usuario::Pulsar(rec->cmdAceptar));
        QCOMPARE(e.v->RutaCreada, QString("226"));
        QCOMPARE(e.v->RecorridoCreado, QString("113"));
        auto* ruta = new frmServiciosEventualRutaSel(e.v);
        ruta->AgregarRuta("09");
        ruta->Cargar();
        QVERIFY(Usuario::Mostrar(ruta));
        QVERIFY(Usuario::Pulsar(ruta->cmdCancelar));
        QCOMPARE(e.v->RutaCreada, QString("226"));
        ruta->Cargar();
        QVERIFY(Usuario::Mostrar(ruta));
        QVERIFY(Usuario::Elegir(ruta->cmbRutas, ruta->cmbRutas->itemText(0)));
        QVERIFY(Usuario::Pulsar(ruta->cmdAceptar));
        QCOMPARE(e.v->RutaCreada, QString("09"));
        delete rec;
        delete ruta;
    }

    // Closed by its box after a service was made, the board still searches again.
    void cerrarTrasCrearAvisaAlTablero()
    {
        Eventual e;
        frmServicioStock tablero;
        e.v->setParent(&tablero, e.v->windowFlags());
        tablero.setProperty("Exito", false);
        QVERIFY(Usuario::Mostrar(e.v));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(e.v->cmdAceptar));
        QCOMPARE(e.v->lblServicioN->text(), QString("E003"));
        QVERIFY(Usuario::CajaDeCierre(e.v));
        QCOMPARE(tablero.property("Exito").toBool(), true);
    }

    void validaAntesDeGenerar()
    {
        Eventual e;
        // The fifth stop's hour left empty (its editor takes no empty time; a route may come with one).
        e.Ruta()->SetText(4, 5, "");
        QVERIFY(Usuario::Pulsar(e.v->cmdAceptar));
        QCOMPARE(Mensajes(), QStringList{"Debe ingresar el horario"});
        QCOMPARE(e.Ruta()->ActiveRow(), 5);
        Pruebas::LimpiarGanchos();
        QVERIFY(e.Hora(5, "15:00"));
        // A range of days with the first stop's day typed a day later.
        QVERIFY(Usuario::EscribirSobre(e.v->fpFechaHasta, e.salida.date().addDays(2).toString("dd/MM/yyyy")) && Usuario::Tab());
        QVERIFY(Usuario::EscribirEnCelda(e.Ruta(), 3, 1, e.salida.date().addDays(1).toString("dd/MM/yyyy")));
        QVERIFY(Usuario::Pulsar(e.v->cmdAceptar));
        QCOMPARE(Mensajes(), QStringList{"La fecha de inicio del servicio no puede modificarse al realizar eventuales "
                                         "para varios servicios"});
        QVERIFY(e.s.Llamadas("Servicios_Eventual_RecRutas").isEmpty());
    }

    // A range of three days, one of them with a seat sold at a removed stop.
    void generaUnRangoSinLasFechasExcluidas()
    {
        Eventual e;
        const QString zar = e.Parada("ZAR");
        const QString pasado = e.s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '1003' AND "
                                         "date(Fecha) = '" + e.salida.date().addDays(1).toString("yyyy-MM-dd") + "'");
        e.s.Sql("DELETE FROM ServiciosButacasTramos; DELETE FROM ServiciosStock; DELETE FROM ServiciosBloqueos; DELETE FROM ServiciosButacasEnVenta; "
                "INSERT INTO ServiciosButacasTramos VALUES (" + pasado + ", 7, 2, 5, 'V')");
        QVERIFY(e.Quitar(2));
        QVERIFY(Usuario::EscribirSobre(e.v->fpFechaHasta, e.salida.date().addDays(2).toString("dd/MM/yyyy")) && Usuario::Tab());
        Plataforma::GanchoModal::Guionar("frmServicioClase", [](QWidget*) {});
        Plataforma::GanchoModal::Guionar("frmServiciosEventualRangoConf", [&](QWidget* w) {
            auto* c = static_cast<frmServiciosEventualRangoConf*>(w);
            QVERIFY(Usuario::Mostrar(c));
            QCOMPARE(c->lblCantidadAGenerar->text(), QString("2 de 3"));
            QVERIFY(c->FechaMarcada(3) && !c->FechaMarcada(4) && c->FechaMarcada(5));
            QCOMPARE(c->grdServicios->Efectivo(4, 1).fondo, frmServiciosEventualRangoConf::ColorNoGenerar);
            QCOMPARE(c->grdServicios->Efectivo(2, 2).fondo, QColor(255, 0, 0));
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(c->cmdAceptar));
            QCOMPARE(c->StringRangosGenerar.Cantidad(), 1);
        });
        // Route 01 still fits without the stop, journey 101 does not: the journey editor (a stand-in) answers one.
        e.s.Sql("INSERT INTO RecorridosEmpresas (Empresa, Recorrido) VALUES ('ZOL', 198); INSERT INTO Recorridos VALUES (198, 'Sin Zárate');"
                "INSERT INTO RecorridosDatos (Recorrido, Empresa, Ruta) VALUES (198, 'ZOL', '01');"
                "INSERT INTO RecorridosParadas SELECT 198, Orden, Parada FROM RecorridosParadas WHERE Recorrido = 101 AND Orden <> 2;"
                "INSERT INTO RecorridosHorarios SELECT 198, Orden, MinutosLlegada, MinutosSalida, Kms FROM RecorridosHorarios "
                "WHERE Recorrido = 101 AND Orden <> 2");
        QVERIFY(Usuario::Pulsar(e.v->cmdAceptar));
        const QStringList exclusiones = e.s.Llamadas("Servicios_Eventual_RangosUpd");
        QCOMPARE(exclusiones.size(), 1);
        QVERIFY(exclusiones.first().contains(e.salida.date().addDays(1).toString("dd/MM/yyyy")));
        QVERIFY(exclusiones.first().contains("Servicios_Eventual_RangosGenerar6"));
        QCOMPARE(e.s.Llamadas("Servicios_Eventual_RangosActivar").size(), 1);
        QCOMPARE(e.Servicios("E003"), e.salida.toString("dd/MM HH:mm") + " 198 EV;"
                                          + e.salida.addDays(2).toString("dd/MM HH:mm") + " 198 EV");
        QCOMPARE(e.s.Valor("SELECT count(*) FROM ServiciosEventualRangos"), QString("0"));
        QCOMPARE(e.s.Valor("SELECT count(*) FROM ServiciosBloqueos"), QString("0"));
    }

    // The range work is closed whenever the check gave a key: cancelled (by
    // "Cancelar", the window manager's close, Escape or Alt+F4, none of which
    // generates a date), or confirmed with no date left.
    void cierraElRangoSiempre_data()
    {
        QTest::addColumn<QString>("salida"); // how the user leaves the confirmation
        QTest::newRow("cancelado") << "cancelar";
        QTest::newRow("cerrado por el gestor de ventanas") << "cerrar";
        QTest::newRow("escape") << "escape";
        QTest::newRow("alt+f4") << "altf4";
        QTest::newRow("sin fechas") << "aceptar";
    }
    void cierraElRangoSiempre()
    {
        QFETCH(QString, salida);
        const bool cancela = salida != "aceptar";
        Eventual e("DELETE FROM ServiciosBloqueos");
        e.v->lblRutaN->setText("01");   // a journey chosen before, as the picker writes it
        e.v->lblRecorridoN->setText("101");
        QVERIFY(Usuario::EscribirSobre(e.v->fpFechaHasta, e.salida.date().addDays(1).toString("dd/MM/yyyy")) && Usuario::Tab());
        Plataforma::GanchoModal::Guionar("frmServiciosEventualRangoConf", [&](QWidget* w) {
            auto* c = static_cast<frmServiciosEventualRangoConf*>(w);
            QVERIFY(Usuario::Mostrar(c));
            QVERIFY(!c->Conexion.isEmpty());
            if (salida == "cancelar") {
                QVERIFY(Usuario::Pulsar(c->cmdCancelar));
            } else if (salida == "cerrar") {
                QVERIFY(Usuario::CajaDeCierre(c));
            } else if (salida == "escape") {
                QVERIFY(Usuario::Clic(c->grdServicios) && Usuario::Tecla(QKeySequence(Qt::Key_Escape)));
            } else if (salida == "altf4") {
                QVERIFY(Usuario::Tecla(QKeySequence(Qt::ALT | Qt::Key_F4)));
            } else {
                // Every date left out.
                for (int col = 3; col <= c->grdServicios->MaxCols(); ++col)
                    c->grdServicios->Celda(col, 0).SetFontBold(false);
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::Pulsar(c->cmdAceptar));
                QCOMPARE(c->StringRangosGenerar.Cantidad(), 2);
                QCOMPARE(c->CantidadAGenerar, 0);
            }
            QVERIFY(c->isHidden());
            QCOMPARE(c->Cancelado, cancela);
        });
        QVERIFY(Usuario::Pulsar(e.v->cmdAceptar));
        QVERIFY(e.s.Llamadas("Servicios_Eventual_RangosGenerar6").isEmpty());
        QCOMPARE(e.s.Llamadas("Servicios_Eventual_RangosActivar").size(), 1);
        QCOMPARE(e.s.Valor("SELECT count(*) FROM ServiciosBloqueos"), QString("0"));
        QCOMPARE(e.Servicios("E003"), QString());
        QCOMPARE(Mensajes().contains("No hay ninguna fecha para generar"), !cancela);
    }

    void laConfirmacionMarcaBloqueosYParadasQuitadas()
    {
        Eventual e;
        const QString otro = e.s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '1003' AND "
                                       "date(Fecha) = '" + e.salida.date().addDays(2).toString("yyyy-MM-dd") + "'");
        const QString id2 = e.s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '1003' AND "
                                      "date(Fecha) = '" + e.salida.date().addDays(1).toString("yyyy-MM-dd") + "'");
        e.s.Sql("DELETE FROM ServiciosButacasTramos; DELETE FROM ServiciosStock; DELETE FROM ServiciosBloqueos; DELETE FROM ServiciosButacasEnVenta; "
                "INSERT INTO ServiciosBloqueos VALUES (" + otro + ", 'VTA', 'VENTAS', 'otra', '2999-01-01 00:00:00');"
                "INSERT INTO ServiciosButacasTramos VALUES (" + otro + ", 3, 1, 3, 'R'), (" + id2 + ", 4, 4, 6, 'V')");
        auto* c = Ventana::Instancia<frmServiciosEventualRangoConf>();
        c->Empresa = "ZOL";
        c->Servicio = "1003";
        c->Fecha = c->FechaDesde = e.salida;
        c->FechaHasta = QDateTime(e.salida.date().addDays(2), QTime(23, 59));
        // A removed stop written in another case still counts; an unknown one changes nothing.
        c->ParadasQuitadas = {" " + e.Parada("ZAR") + " ", "999"};
        c->Cargar();
        QCOMPARE(c->lblCantidadAGenerar->text(), QString("2 de 3"));
        QCOMPARE(c->grdServicios->Efectivo(5, 1).fondo, frmServiciosEventualRangoConf::ColorNoBloqueado);
        // Occupation at a stop that was not removed (ROS, order 4) excludes nothing.
        QVERIFY(c->FechaMarcada(4));
        QCOMPARE(c->grdServicios->Efectivo(4, 4).tipo, TipoCelda::Imagen);
        QCOMPARE(c->grdServicios->Efectivo(2, 2).fondo, QColor(255, 0, 0));
        QVERIFY(Usuario::Mostrar(c));
        QVERIFY(Usuario::Pulsar(c->cmdCancelar));
        QVERIFY(c->Cancelado);
        QVERIFY(!c->Conexion.isEmpty());
        c->Descargar();
    }
};

ZOLM_PRUEBA(PruebaServiciosEventual)
#include "tst_ServiciosEventual.moc"
