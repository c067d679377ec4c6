// Accepting a bus in the assignment dialog: the checks that refuse it, the
// overlap list, the confirmation, and leg by leg the company, class and
// seat-plan questions, the seat classes kept, the exception seat map, the
// reseating and the server's answers and refusals, with what the caller is
// told; the user plays the shown dialog.
#include <QCheckBox>
#include <QLabel>

#include "AsignacionDePrueba.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "ui/VentanaPendiente.h"

namespace {

// An active ZOL service with its return pair, days ahead, neither locked.
QString ConPar()
{
    return QString(
        "s.Empresa = 'ZOL' AND s.Servicio = '1001' AND s.Estado = 'AC' AND s.VueltaId IS NOT NULL AND s.VinculacionEstado "
        "= '' "
        "AND date(s.Fecha) >= " + Pruebas::HoySql(5) + " AND s.ServicioId NOT IN (SELECT ServicioId FROM ServiciosBloqueos) "
        "AND s.VueltaId NOT IN (SELECT ServicioId FROM ServiciosBloqueos)");
}

// Buses by what they are.
QString Unidad(const QString& clase)
{
    static const QHash<QString, QString> condiciones = {
        {"igual", "i.Empresa = 'ZOL' AND i.Distribucion = 2 AND i.Calidad = 'SC' AND i.KmsPactados = 0"},
        {"otro plano", "i.Empresa = 'ZOL' AND i.Distribucion = 41 AND i.Calidad = 'SC' AND i.KmsPactados = 0"},
        {"otra clase", "i.Empresa = 'ZOL' AND i.Distribucion = 1 AND i.Calidad = 'CA' AND i.KmsPactados = 0"},
        {"varias clases", "i.Empresa = 'ZOL' AND i.Calidad = 'CA-SC' AND i.KmsPactados = 0"},
        {"km 500", "i.Empresa = 'ZOL' AND i.Distribucion = 2 AND i.Calidad = 'SC' AND i.KmsPactados = 500"},
        {"otra empresa", "i.Empresa = 'RPA' AND i.Calidad = 'CO' AND i.KmsPactados = 0"},
    };
    // Buses with no service yet: none is left at another head.
    return condiciones.value(clase) +
           " AND NOT EXISTS (SELECT 1 FROM Servicios x WHERE x.EmpresaInterno = i.Empresa AND x.Interno = i.Interno)";
}

// One scenario: the demo pair, the bus, and what the test forces or answers.
struct Escenario {
    Flota::Cliente c;
    Flota::Servicio s, p;
    Flota::Unidad u;
    explicit Escenario(const QString& unidad, const QString& legajo = QStringLiteral("1001"))
        : c(legajo)
    {
        c.app.Agencia.clear(); // no traffic head: the candidates of every head
        s = Flota::BuscarServicio(c, ConPar());
        p = Flota::ServicioPorId(c, s.VueltaId);
        u = Flota::BuscarUnidad(c, Unidad(unidad));
        QVERIFY(s.Id > 0 && p.Id > 0 && !u.Chasis.isEmpty());
        // Based at Retiro, where the service leaves (the other company's bus is based elsewhere).
        c.Sql(QString("UPDATE Internos SET CabeceraId = 1 WHERE Empresa = 'ZOL' AND Chasis = '%1'").arg(u.Chasis));
    }
    // "ZOL1003" when the service has that bus, empty when it has none.
    QString UnidadDe(int servicio) const
    {
        return c.Valor(
            QString("SELECT coalesce(EmpresaInterno, '') || coalesce(Interno, '') FROM Servicios WHERE ServicioId = %1")
                .arg(servicio));
    }
    QString Asignados() const
    {
        QStringList asignados;
        if (UnidadDe(s.Id) == u.Empresa + u.Interno)
            asignados << "ida";
        if (UnidadDe(p.Id) == u.Empresa + u.Interno)
            asignados << "vuelta";
        return asignados.join(u',');
    }
    int Excepciones(int servicio) const
    {
        return c.Valor(QString("SELECT count(*) FROM ServiciosButacasCalidades WHERE ServicioId = %1").arg(servicio))
            .toInt();
    }
};

// The server's answers a row makes: "Procedimiento=ret:1" (a bare return
// value), "=error:texto" (a driver error), "=codigo:2" (an answer row with that
// Error); "Procedimiento#2=..." from its second call on, "Procedimiento@1=..."
// on its first call alone. Data answers of a
// read are forced with "=sql:SELECT ..." (the later calls run the script).
std::vector<std::unique_ptr<RechazoServidor>> Responder(const QStringList& respuestas)
{
    std::vector<std::unique_ptr<RechazoServidor>> rechazos;
    for (const QString& r : respuestas) {
        const QString clave = r.section(u'=', 0, 0);
        const bool solo = clave.contains(u'@');
        const QString nombre = clave.section(solo ? u'@' : u'#', 0, 0);
        const int desde = clave.section(solo ? u'@' : u'#', 1).toInt();
        const QString valor = r.section(u'=', 1);
        if (valor.startsWith("sql:")) {
            Flota::Forzar(nombre, Flota::Filas(valor.mid(4)));
            continue;
        }
        const RechazoServidor::Forma forma = valor.startsWith("error:") ? RechazoServidor::Forma::Error
                                             : valor.startsWith("codigo:") ? RechazoServidor::Forma::Respuesta
                                                                            : RechazoServidor::Forma::Retorno;
        auto rechazo = std::make_unique<RechazoServidor>(nombre, valor.startsWith("error:") ? valor.mid(6) : QString(), forma,
                                                         valor.section(u':', 1).toInt());
        if (desde > 1)
            rechazo->DesdeLaLlamada(desde);
        if (solo)
            rechazo->Cuando([primera = true](const QStringList&) mutable { return std::exchange(primera, false); });
        rechazos.push_back(std::move(rechazo));
    }
    return rechazos;
}

// The texts shown, each cut to the length of the one expected in its place.
QStringList Comienzos(const QStringList& esperados)
{
    QStringList vistos = Pruebas::TextosMostrados();
    for (int i = 0; i < vistos.size() && i < esperados.size(); ++i)
        vistos[i] = vistos[i].left(esperados[i].size());
    return vistos;
}

QStringList Aperturas()
{
    QStringList clases;
    for (const auto& a : VentanaPendiente::Aperturas())
        clases << a.Clase;
    return clases;
}

const QString kConfirma = QStringLiteral("Ud. ha seleccionado el Interno Nº: ");
const QString kOtraClase = QStringLiteral("La unidad seleccionada es de distinta calidad a la del servicio ");
const QString kTaquilla = QStringLiteral("¿Desea obtener las calidades de la nueva taquilla?");
const QString kPlano = QStringLiteral("¿Desea obtener las distribución de calidades de la nueva taquilla?");
const QString kOtraEmpresa = QStringLiteral("La unidad seleccionada pertenece a otra empresa.");
const QString kOtraCabecera = QStringLiteral("La unidad no estará ubicada en la cabecera");
const QString kSinCalidad = QStringLiteral(" no tiene calidad, por lo que no se puede mantener su calidad");
const QString kDemasiado = QStringLiteral("No se ha realizado el proceso del servicio ya que");
const QString kDemasiadoVuelta = QStringLiteral("No se ha realizado el proceso del servicio de vuelta");

} // namespace

class PruebaAsignarUnidad : public QObject {
    Q_OBJECT

    // Plays the user: the bus, the leg boxes, "&Aceptar"; then, when the
    // dialog stayed open, "&Cancelar" to see what the caller is told.
    struct Jugada {
        bool abiertoTrasAceptar = false;
        bool elegida = false;
    };
    static Jugada Jugar(Escenario& e, Flota::Asignacion& a, const QString& casillas, bool cancelarSiQuedaAbierto)
    {
        Jugada j;
        a.Abrir([&](frmMicrosAsignar* d) {
            if (e.u.Empresa != e.s.Empresa)
                QVERIFY(a.Empresa(e.u.Empresa));
            j.elegida = a.Elegir(e.u.Interno);
            if (casillas != "ambas") {
                QVERIFY(Flota::Asignacion::Marcar(d->chkIda, casillas == "ida"));
                QVERIFY(Flota::Asignacion::Marcar(d->chkVuelta, casillas == "vuelta"));
            }
            QVERIFY(Usuario::Pulsar(d->B_Agregar));
            j.abiertoTrasAceptar = a.Abierto();
            if (j.abiertoTrasAceptar && cancelarSiQuedaAbierto) {
                QVERIFY(Usuario::Mostrar(d));
                QVERIFY(Usuario::Pulsar(d->B_Cancelar));
                if (a.Abierto())
                    QVERIFY(Usuario::Pulsar(d->B_Cancelar));
            }
        });
        return j;
    }

private Q_SLOTS:
    // The checks before anything is asked or assigned.
    void lasComprobacionesRechazan_data()
    {
        QTest::addColumn<QString>("unidad");
        QTest::addColumn<QString>("casillas");
        QTest::addColumn<QVariantMap>("propiedades");
        QTest::addColumn<QStringList>("forzados");
        QTest::addColumn<QString>("mensaje"); // empty: refused without a box
        const QString distancia =
            "La distancia del recorrido del servicio supera los Km pactados de la unidad elegida. "
            "No tiene permisos para asignar esta unidad.";
        const QString pactados =
            "Los Km Pactados del servicio superan los de la unidad elegida. No tiene permisos para "
            "asignar esta unidad.";
        QTest::newRow("ninguna casilla") << "igual"
                                         << "ninguna" << QVariantMap() << QStringList()
                                         << "Debe seleccionar al menos uno de los dos servicios.";
        QTest::newRow("recorrido de 700 km, unidad de 500") << "km 500"
                                                            << "ambas" << QVariantMap() << QStringList() << distancia;
        QTest::newRow("servicio de 600 km pactados")
            << "km 500"
            << "ambas" << QVariantMap{{"KmPactadosServicio", "600"}} << QStringList() << pactados;
        QTest::newRow("sin distancia del recorrido")
            << "km 500"
            << "ambas" << QVariantMap()
            << QStringList{"frmMicrosAsignar_Design3=sql:SELECT 700 AS Kms WHERE 0; SELECT 'ZOL Zolm Bus' AS Empresa; "
                           "SELECT 'RET001 Tráfico Retiro' AS Cabecera"}
            << "No se conoce la distancia del recorrido del servicio: no se pueden verificar los Km pactados de la "
               "unidad elegida.";
        QTest::newRow("plano de la unidad")
            << "igual"
            << "ambas" << QVariantMap() << QStringList{"Unidades_Asignacion_Vinculacion_Validar=codigo:1"}
            << "No se pudo recuperar el plano de la Unidad";
        QTest::newRow("plano del servicio")
            << "igual"
            << "ambas" << QVariantMap() << QStringList{"Unidades_Asignacion_Vinculacion_Validar=codigo:2"}
            << "No se pudo recuperar el plano del Servicio";
        QTest::newRow("pre-vinculado")
            << "igual"
            << "ambas" << QVariantMap() << QStringList{"Unidades_Asignacion_Vinculacion_Validar=codigo:3"}
            << "El Servicio está Pre-Vinculado.\nEl Plano de la Unidad seleccinada difiere del Plano del Servicio";
        QTest::newRow("otro código") << "igual"
                                     << "ambas" << QVariantMap()
                                     << QStringList{"Unidades_Asignacion_Vinculacion_Validar=codigo:9"}
                                     << "";
    }
    void lasComprobacionesRechazan()
    {
        QFETCH(QString, unidad);
        QFETCH(QString, casillas);
        QFETCH(QVariantMap, propiedades);
        QFETCH(QStringList, forzados);
        QFETCH(QString, mensaje);
        Escenario e(unidad);
        const auto rechazos = Responder(forzados);
        Flota::Asignacion a(e.s, &e.p);
        for (auto it = propiedades.cbegin(); it != propiedades.cend(); ++it)
            a.ventana->Fijar(it.key().toLatin1().constData(), it.value());
        const Jugada j = Jugar(e, a, casillas, false);
        QVERIFY(j.elegida);
        QVERIFY(j.abiertoTrasAceptar);
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        QCOMPARE(e.Asignados(), QString());
    }

    void losKmNoRechazanSinTopeOConPermiso_data()
    {
        QTest::addColumn<QString>("unidad");
        QTest::addColumn<QVariantMap>("propiedades");
        QTest::newRow("unidad sin km pactados") << "igual" << QVariantMap();
        QTest::newRow("servicio de 400 km pactados") << "km 500" << QVariantMap{{"KmPactadosServicio", "400"}};
        QTest::newRow("km pactados negativos") << "km 500" << QVariantMap{{"KmPactadosServicio", "-1"}};
        QTest::newRow("con permiso de exceder") << "km 500" << QVariantMap{{"PermisoKmExcedidos", true}};
    }
    void losKmNoRechazanSinTopeOConPermiso()
    {
        QFETCH(QString, unidad);
        QFETCH(QVariantMap, propiedades);
        Escenario e(unidad);
        Flota::Asignacion a(e.s);
        for (auto it = propiedades.cbegin(); it != propiedades.cend(); ++it)
            a.ventana->Fijar(it.key().toLatin1().constData(), it.value());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        Jugar(e, a, "ambas", false);
        QCOMPARE(Comienzos({kConfirma}), QStringList{kConfirma});
        QCOMPARE(e.Asignados(), QString("ida"));
    }

    void unaUnidadDeOtraCabeceraSePreguntaOSeNiega_data()
    {
        QTest::addColumn<QString>("legajo");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QString>("asignados");
        QTest::newRow("con permiso, sí") << "1001" << int(vb::vbYes) << QStringList{kOtraCabecera, kConfirma} << "ida";
        QTest::newRow("con permiso, no") << "1001" << int(vb::vbNo) << QStringList{kOtraCabecera} << "";
        QTest::newRow("sin permiso")
            << "1003" << int(vb::vbYes)
            << QStringList{"No posee los permisos correspondientes para asignar unidades ubicadas en otra cabecera."}
            << "";
    }
    void unaUnidadDeOtraCabeceraSePreguntaOSeNiega()
    {
        QFETCH(QString, legajo);
        QFETCH(int, respuesta);
        QFETCH(QStringList, mensajes);
        QFETCH(QString, asignados);
        Escenario e("igual", legajo);
        // Based at Córdoba, away from where the service leaves.
        e.c.Sql("UPDATE Internos SET CabeceraId = (SELECT Id FROM Agencias_CabecerasTrafico WHERE Agencia = 'COR001') "
                "WHERE Empresa = 'ZOL' AND Chasis = '" + e.u.Chasis + "'");
        Flota::Asignacion a(e.s);
        Plataforma::GanchoMensajes::Responder(respuesta);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        Jugar(e, a, "ambas", false);
        QCOMPARE(Comienzos(mensajes), mensajes);
        QCOMPARE(e.Asignados(), asignados);
    }

    // Each leg's company, class and seat-plan questions, and where they lead.
    void cadaTramoPasaPorSusPreguntas_data()
    {
        QTest::addColumn<QString>("unidad");
        QTest::addColumn<QString>("casillas");
        QTest::addColumn<QStringList>("propiedades"); // "Nombre=valor"
        QTest::addColumn<QList<int>>("respuestas");
        QTest::addColumn<QStringList>("exito"); // classes of stand-ins that answer Exito True
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QStringList>("ventanas");
        QTest::addColumn<QString>("asignados");
        QTest::addColumn<int>("excepcionesIda"); // seat classes kept on the outbound leg
        const QList<int> si{vb::vbYes}, siSi{vb::vbYes, vb::vbYes}, siNo{vb::vbYes, vb::vbNo};
        const QList<int> siSiSi{vb::vbYes, vb::vbYes, vb::vbYes}, siSiNo{vb::vbYes, vb::vbYes, vb::vbNo};
        QTest::newRow("mismo plano: sin preguntas") << "igual"
                                                    << "ambas" << QStringList() << si << QStringList()
                                                    << QStringList{kConfirma} << QStringList() << "ida,vuelta" << 0;
        QTest::newRow("solo la vuelta") << "igual"
                                        << "vuelta" << QStringList() << si << QStringList() << QStringList{kConfirma}
                                        << QStringList() << "vuelta" << 0;
        QTest::newRow("otro plano, toma las calidades de la unidad")
            << "otro plano"
            << "ida" << QStringList() << siSi << QStringList() << QStringList{kConfirma, kPlano} << QStringList()
            << "ida" << 0;
        QTest::newRow("otro plano, una calidad para todas sus butacas")
            << "otro plano"
            << "ida" << QStringList() << siNo << QStringList() << QStringList{kConfirma, kPlano} << QStringList()
            << "ida" << 52;
        QTest::newRow("otra clase, no") << "otra clase"
                                        << "ida" << QStringList() << siNo << QStringList()
                                        << QStringList{kConfirma, kOtraClase} << QStringList() << "" << 0;
        QTest::newRow("otra clase, sí y sus calidades")
            << "otra clase"
            << "ida" << QStringList() << siSiSi << QStringList() << QStringList{kConfirma, kOtraClase, kTaquilla}
            << QStringList() << "ida" << 0;
        QTest::newRow("unidad de varias clases: el plano de excepción sin guardar")
            << "varias clases"
            << "ida" << QStringList() << siSiNo << QStringList() << QStringList{kConfirma, kOtraClase, kTaquilla}
            << QStringList{"frmPlanoMicroExcepcion2"} << "" << 0;
        QTest::newRow("unidad de varias clases: el plano de excepción guardado")
            << "varias clases"
            << "ida" << QStringList() << siSiNo << QStringList{"frmPlanoMicroExcepcion2"}
            << QStringList{kConfirma, kOtraClase, kTaquilla} << QStringList{"frmPlanoMicroExcepcion2"} << "ida" << 0;
        // Each leg is judged by its own class: only the return of several classes opens the map.
        QTest::newRow("la vuelta de varias clases, la ida de una")
            << "otro plano"
            << "ambas" << QStringList{"CalidadServicioVinculado=CA-SC"}
            << QList<int>{vb::vbYes, vb::vbNo, vb::vbYes, vb::vbNo} << QStringList{"frmPlanoMicroExcepcion2"}
            << QStringList{kConfirma, kPlano, kOtraClase, kTaquilla} << QStringList{"frmPlanoMicroExcepcion2"}
            << "ida,vuelta" << 52;
        QTest::newRow("la ida de varias clases, la vuelta de una")
            << "otro plano"
            << "ambas" << QStringList{"Calidad=CA-SC"} << QList<int>{vb::vbYes, vb::vbYes, vb::vbNo, vb::vbNo}
            << QStringList{"frmPlanoMicroExcepcion2"} << QStringList{kConfirma, kOtraClase, kTaquilla, kPlano}
            << QStringList{"frmPlanoMicroExcepcion2"} << "ida,vuelta" << 0;
        QTest::newRow("otra empresa, no")
            << "otra empresa"
            << "ida" << QStringList() << QList<int>{vb::vbYes, vb::vbYes, vb::vbNo} << QStringList()
            << QStringList{kOtraCabecera, kConfirma, kOtraEmpresa} << QStringList() << "" << 0;
        QTest::newRow("otra empresa, sí: una calidad para todas sus butacas")
            << "otra empresa"
            << "ida" << QStringList() << QList<int>{vb::vbYes, vb::vbYes, vb::vbYes} << QStringList()
            << QStringList{kOtraCabecera, kConfirma, kOtraEmpresa} << QStringList() << "ida" << 46;
        // A service without a class has none to keep: said so, nothing assigned.
        QTest::newRow("sin calidad, sin las calidades de la unidad")
            << "otro plano"
            << "ida" << QStringList{"Calidad="} << siSiNo << QStringList()
            << QStringList{kConfirma, kOtraClase, kTaquilla, "El servicio "} << QStringList() << "" << 0;
        QTest::newRow("sin calidad, otra empresa")
            << "otra empresa"
            << "ida" << QStringList{"Calidad="} << QList<int>{vb::vbYes, vb::vbYes, vb::vbYes} << QStringList()
            << QStringList{kOtraCabecera, kConfirma, kOtraEmpresa, "El servicio "} << QStringList() << "" << 0;
    }
    void cadaTramoPasaPorSusPreguntas()
    {
        QFETCH(QString, unidad);
        QFETCH(QString, casillas);
        QFETCH(QStringList, propiedades);
        QFETCH(QList<int>, respuestas);
        QFETCH(QStringList, exito);
        QFETCH(QStringList, mensajes);
        QFETCH(QStringList, ventanas);
        QFETCH(QString, asignados);
        QFETCH(int, excepcionesIda);
        Escenario e(unidad);
        Flota::Asignacion a(e.s, &e.p);
        for (const QString& propiedad : propiedades)
            a.ventana->Fijar(propiedad.section(u'=', 0, 0).toLatin1().constData(), propiedad.section(u'=', 1));
        for (int r : respuestas)
            Plataforma::GanchoMensajes::Responder(r);
        for (const QString& clase : exito)
            VentanaPendiente::Responder(clase, {{"Exito", true}});
        const Jugada j = Jugar(e, a, casillas, false);
        QVERIFY(j.elegida);
        QCOMPARE(Comienzos(mensajes), mensajes);
        if (propiedades.contains("Calidad="))
            QVERIFY(Pruebas::TextosMostrados().constLast().endsWith(
                e.s.Codigo + kSinCalidad + " en las butacas de la unidad."));
        QCOMPARE(Aperturas(), ventanas);
        QCOMPARE(e.Asignados(), asignados);
        QCOMPARE(e.Excepciones(e.s.Id), excepcionesIda);
        QCOMPARE(j.abiertoTrasAceptar, asignados.isEmpty() || (casillas == "ambas" && asignados != "ida,vuelta"));
        QCOMPARE(a.llamador.Leer("Exito"), j.abiertoTrasAceptar ? QVariant() : QVariant(true));
    }

    void elPlanoDeExcepcionRecibeElTramo()
    {
        Escenario e("varias clases");
        Flota::Asignacion a(e.s, &e.p);
        for (int r : {vb::vbYes, vb::vbYes, vb::vbNo})
            Plataforma::GanchoMensajes::Responder(r);
        Jugar(e, a, "vuelta", false);
        QCOMPARE(VentanaPendiente::Aperturas().size(), 1);
        QStringList propiedades;
        for (const auto& [nombre, valor] : VentanaPendiente::Aperturas().first().Propiedades)
            propiedades << nombre + '=' + valor.toString();
        QCOMPARE(propiedades, QStringList({"EmpresaServicio=ZOL", "Servicio=" + e.p.Codigo,
                                           "FechaServicio=" + e.p.Salida, "EmpresaMicro=ZOL", "Chasis=" + e.u.Chasis}));
    }

    // The server's answers after the questions, mended where the dialog used
    // to report a failure as done.
    void elServidorDecideCadaTramo_data()
    {
        QTest::addColumn<QString>("casillas");
        QTest::addColumn<QStringList>("forzados");
        QTest::addColumn<QStringList>("exito");
        QTest::addColumn<QStringList>("mensajes"); // after the confirmation
        QTest::addColumn<QStringList>("ventanas");
        QTest::addColumn<QString>("asignados");
        QTest::addColumn<bool>("abierto");
        QTest::addColumn<QVariant>("exitoDelLlamador"); // after closing an open dialog with "&Cancelar"
        QTest::newRow("se reubica y el traspaso guarda")
            << "ida" << QStringList{"Servicios_Micros_Asignar_VrfB=ret:1"} << QStringList{"frmServiciosAsignarMenor2"}
            << QStringList() << QStringList{"frmServiciosAsignarMenor2"} << "" << false << QVariant(true);
        QTest::newRow("se reubica y el traspaso se deja")
            << "ida" << QStringList{"Servicios_Micros_Asignar_VrfB=ret:1"} << QStringList() << QStringList()
            << QStringList{"frmServiciosAsignarMenor2"} << "" << true << QVariant(false);
        QTest::newRow("la consulta de reubicación falla")
            << "ida" << QStringList{"Servicios_Micros_Asignar_VrfB=error:Sin conexión"} << QStringList()
            << QStringList{"Sin conexión"} << QStringList() << "" << true << QVariant(false);
        QTest::newRow("la asignación falla")
            << "ida" << QStringList{"Servicios_Micros_Asignar2=error:Sin conexión"} << QStringList()
            << QStringList{"Sin conexión"} << QStringList() << "" << true << QVariant(false);
        QTest::newRow("demasiado tiempo en la ida de la pareja: la vuelta sigue")
            << "ambas" << QStringList{"Servicios_Micros_Asignar2@1=ret:1"} << QStringList() << QStringList{kDemasiado}
            << QStringList() << "vuelta" << false << QVariant(true);
        QTest::newRow("demasiado tiempo en la vuelta")
            << "ambas" << QStringList{"Servicios_Micros_Asignar2#2=ret:1"}
            << QStringList() << QStringList{kDemasiadoVuelta} << QStringList() << "ida" << false << QVariant(true);
        // The outbound leg stays assigned: the caller must search again when the dialog closes.
        QTest::newRow("la vuelta falla tras asignar la ida")
            << "ambas"
            << QStringList{"Servicios_Micros_Asignar_VrfB#2=error:Sin conexión"}
            << QStringList() << QStringList{"Sin conexión"} << QStringList() << "ida" << true << QVariant(true);
        QTest::newRow("la vuelta no se reubica tras asignar la ida")
            << "ambas" << QStringList{"Servicios_Micros_Asignar_VrfB#2=ret:1"}
            << QStringList() << QStringList() << QStringList{"frmServiciosAsignarMenor2"} << "ida" << true
            << QVariant(true);
    }
    void elServidorDecideCadaTramo()
    {
        QFETCH(QString, casillas);
        QFETCH(QStringList, forzados);
        QFETCH(QStringList, exito);
        QFETCH(QStringList, mensajes);
        QFETCH(QStringList, ventanas);
        QFETCH(QString, asignados);
        QFETCH(bool, abierto);
        QFETCH(QVariant, exitoDelLlamador);
        Escenario e("igual");
        const auto rechazos = Responder(forzados);
        for (const QString& clase : exito)
            VentanaPendiente::Responder(clase, {{"Exito", true}});
        Flota::Asignacion a(e.s, &e.p);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        const Jugada j = Jugar(e, a, casillas, true);
        QCOMPARE(Comienzos(QStringList{kConfirma} + mensajes), QStringList{kConfirma} + mensajes);
        QCOMPARE(Aperturas(), ventanas);
        QCOMPARE(e.Asignados(), asignados);
        QCOMPARE(j.abiertoTrasAceptar, abierto);
        QVERIFY(!a.Abierto());
        QCOMPARE(a.llamador.Leer("Exito"), exitoDelLlamador);
        // The leg assigned before the other stopped is no longer ticked.
        if (abierto && asignados == "ida")
            QVERIFY(!(e.s.EsIda ? a.d->chkIda : a.d->chkVuelta)->isChecked());
    }

    void elTraspasoRecibeElTramoYLaUnidad()
    {
        Escenario e("otro plano");
        RechazoServidor reubicar(QStringLiteral("Servicios_Micros_Asignar_VrfB"), QString(), RechazoServidor::Forma::Retorno, 1);
        Flota::Asignacion a(e.s, &e.p);
        for (int r : {vb::vbYes, vb::vbYes})
            Plataforma::GanchoMensajes::Responder(r);
        Jugar(e, a, "ida", true);
        QCOMPARE(VentanaPendiente::Aperturas().size(), 1);
        QVariantMap propiedades;
        for (const auto& [nombre, valor] : VentanaPendiente::Aperturas().first().Propiedades)
            propiedades.insert(nombre, valor);
        QCOMPARE(propiedades.value("ServicioEmpresa1").toString(), QString("ZOL"));
        QCOMPARE(propiedades.value("ServicioCodigo1").toString(), e.s.Codigo);
        QCOMPARE(propiedades.value("ServicioFecha1").toString(), e.s.Salida);
        QCOMPARE(propiedades.value("EmpresaNuevaDistribucion").toString(), QString("ZOL Zolm Bus"));
        QVERIFY(propiedades.value("NuevaDistribucion").toString().startsWith("041 "));
        QCOMPARE(propiedades.value("NuevoChasis").toString(), e.u.Chasis);
        QCOMPARE(propiedades.value("ServicioCalidad1").toString(), e.s.Calidad);
        QCOMPARE(propiedades.value("ServicioCalidad2").toString(), QString("Semicama"));
        QCOMPARE(propiedades.value("ObtieneCalidadTaquilla"), QVariant(true));
    }

    // A bus that overlaps other services: the list instead of the question.
    void laSuperposicionSeMuestraAntesDeAsignar_data()
    {
        QTest::addColumn<QString>("legajo");
        QTest::addColumn<int>("otros");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("asignados");
        QTest::addColumn<QStringList>("mensajes");
        const QString resto =
            "Presione el botón 'Aceptar' si desea asignarlo de todas maneras o Cancelar para volver a "
            "la selección de internos.";
        QTest::newRow("un servicio, con permiso")
            << "1001" << 1 << "El interno seleccionado se superpone con el siguiente servicio. " + resto << "ida"
            << QStringList();
        QTest::newRow("dos servicios, con permiso")
            << "1001" << 2 << "El interno seleccionado se superpone con los siguientes servicios. " + resto << "ida"
            << QStringList();
        QTest::newRow("sin permiso") << "1003" << 1
                                     << "El interno seleccionado se superpone con el siguiente servicio. " + resto << ""
                                     << QStringList{"No posee permiso para asignar unidades solapadas."};
    }
    void laSuperposicionSeMuestraAntesDeAsignar()
    {
        QFETCH(QString, legajo);
        QFETCH(int, otros);
        QFETCH(QString, texto);
        QFETCH(QString, asignados);
        QFETCH(QStringList, mensajes);
        Escenario e("igual", legajo);
        // Other services of that day that run while this one does.
        e.c.Sql(
            QString(
                "UPDATE Servicios SET EmpresaInterno = 'ZOL', Interno = %1 WHERE ServicioId IN (SELECT o.ServicioId "
                "FROM Servicios o, Servicios s WHERE s.ServicioId = %2 AND o.ServicioId <> s.ServicioId AND "
                "o.Estado = 'AC' AND o.Fecha < s.Llegada AND o.Llegada > s.Fecha ORDER BY o.Fecha LIMIT %3)")
                .arg(e.u.Interno)
                .arg(e.s.Id)
                .arg(otros));
        Flota::Asignacion a(e.s);
        int filas = 0;
        QString mensaje;
        bool candidatasOcultas = false, filtrosApagados = false, trasCancelar = false;
        a.Abrir([&](frmMicrosAsignar* d) {
            QVERIFY(a.Elegir(e.u.Interno));
            QVERIFY(Usuario::Pulsar(d->B_Agregar));
            filas = d->grdSolapados->MaxRows();
            mensaje = d->lblMensaje->text();
            candidatasOcultas = d->MostrandoSuperposicion() && !d->Gr_MaeMic->isVisible();
            filtrosApagados = !d->cmbEmpresa->isEnabled() && !d->B_Buscar->isEnabled();
            QVERIFY(Usuario::Pulsar(d->B_Cancelar));
            trasCancelar = !d->MostrandoSuperposicion() && d->Gr_MaeMic->isVisible() && a.Abierto();
            QVERIFY(Usuario::Pulsar(d->B_Agregar));
            QVERIFY(Usuario::Pulsar(d->B_Agregar)); // "&Aceptar" on the list: no confirmation is asked
        });
        QCOMPARE(filas, otros);
        QCOMPARE(mensaje, texto);
        QVERIFY(candidatasOcultas && filtrosApagados && trasCancelar);
        QCOMPARE(Pruebas::TextosMostrados(), mensajes);
        QCOMPARE(e.Asignados(), asignados);
    }

    void laConfirmacionNombraLosTramos_data()
    {
        QTest::addColumn<bool>("par");
        QTest::addColumn<QString>("casillas");
        QTest::addColumn<QString>("servicios"); // %1 the service, %2 the pair
        QTest::newRow("un servicio") << false << "ambas"
                                     << "al servicio %1";
        QTest::newRow("los dos de la pareja") << true << "ambas"
                                              << "a los servicios %1 y %2";
        QTest::newRow("solo la ida") << true << "ida"
                                     << "al servicio %1";
        QTest::newRow("solo la vuelta") << true << "vuelta"
                                        << "al servicio %2";
    }
    void laConfirmacionNombraLosTramos()
    {
        QFETCH(bool, par);
        QFETCH(QString, casillas);
        QFETCH(QString, servicios);
        Escenario e("igual");
        Flota::Asignacion a(e.s, par ? &e.p : nullptr);
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        Jugar(e, a, casillas, false);
        const auto tramo = [](const Flota::Servicio& s) { return s.Codigo + " (del " + s.Salida + ")"; };
        QCOMPARE(Flota::Cajas(),
                 QStringList{kConfirma + e.u.Interno + ". ¿Confirma la Asignación " +
                             QString(servicios).replace("%1", tramo(e.s)).replace("%2", tramo(e.p)) + "?|Atención"});
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().icono, vb::vbQuestion);
        QCOMPARE(e.Asignados(), QString());
    }

    // An off-line trip: its own procedure, whose answer is read.
    void unViajeFueraDeLinea_data()
    {
        QTest::addColumn<QStringList>("forzados");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<bool>("asignado");
        QTest::addColumn<QVariant>("exito");
        QTest::newRow("asignado") << QStringList() << QStringList() << true << QVariant(true);
        QTest::newRow("demasiado tiempo")
            << QStringList{"Servicios_Micros_Asignar_FL=ret:1"} << QStringList{kDemasiado} << false << QVariant(true);
        QTest::newRow("falla") << QStringList{"Servicios_Micros_Asignar_FL=error:Sin conexión"}
                               << QStringList{"Sin conexión"} << false << QVariant();
    }
    void unViajeFueraDeLinea()
    {
        QFETCH(QStringList, forzados);
        QFETCH(QStringList, mensajes);
        QFETCH(bool, asignado);
        QFETCH(QVariant, exito);
        Escenario e("igual");
        const Flota::Servicio fl = Flota::BuscarServicio(
            e.c, "s.Empresa = 'ZOL' AND s.Estado = 'FL' AND s.Fecha > " + Pruebas::AhoraSql(5));
        QVERIFY(fl.Id > 0);
        const auto rechazos = Responder(forzados);
        Flota::Asignacion a(fl, nullptr, frmMicrosAsignar::GrillaServicios);
        a.ventana->Fijar("ServicioFueraDeLinea", true);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        Jugar(e, a, "ambas", false);
        QCOMPARE(Comienzos(QStringList{kConfirma} + mensajes), QStringList{kConfirma} + mensajes);
        QCOMPARE(e.UnidadDe(fl.Id) == "ZOL" + e.u.Interno, asignado);
        QCOMPARE(a.llamador.Leer("Exito"), exito);
    }
};

ZOLM_PRUEBA(PruebaAsignarUnidad)
#include "tst_AsignarUnidad.moc"
