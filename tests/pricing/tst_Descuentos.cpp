// The payment forms and discounts of a service (its refusals, the batch and
// its answer, the consult mode) and the bulk discount and active promotion
// windows on the board's search (the exact-match rule of their save, the
// item checked before a search), against the embedded server.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "PreciosDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "platform/CuadroCombo.h"
#include "platform/fpDateTime.h"
#include "platform/RelojSistema.h"
#include "pricing/discounts/CalendarioVentas.h"
#include "pricing/discounts/frmServiciosDescuentos.h"
#include "pricing/discounts/frmServiciosFPagosDtos.h"
#include "pricing/promotions/frmServiciosPromociones.h"

namespace {
namespace tst_DescuentosInterno {

// A service of Zolm Bus on sale a few days ahead: code, departure as the board
// shows it ("dd/mm/yyyy hh:nn") and its id.
struct ServicioDemo {
    QString codigo, salida, id;
};

ServicioDemo Servicio(const PreciosDePrueba& p, int dias = 3)
{
    const QString desde = RelojSistema::Hoy().addDays(dias).toString(QStringLiteral("yyyy-MM-dd"));
    const QStringList v = p.Valor(QStringLiteral("SELECT s.Servicio || '|' || strftime('%d/%m/%Y %H:%M', s.Fecha) || '|' || "
                                                 "s.ServicioId FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Estado = 'AC' "
                                                 "AND s.Recorrido IS NOT NULL AND s.Fecha >= '%1' ORDER BY s.Fecha, s.Servicio LIMIT 1")
                                      .arg(desde))
                              .split('|');
    return v.size() == 3 ? ServicioDemo{v[0], v[1], v[2]} : ServicioDemo{};
}

// The window of the service, shown.
bool Abrir(frmServiciosFPagosDtos& v, const ServicioDemo& s, const QString& opcion = QStringLiteral("P"))
{
    if (s.codigo.isEmpty()) {
        qWarning("the demo has no active service of ZOL three days ahead");
        return false;
    }
    v.Empresa = QStringLiteral("ZOL");
    v.Servicio = s.codigo;
    v.Fecha = s.salida;
    v.Calidad = QStringLiteral("CA");
    v.Opcion = opcion;
    return v.Design() && Usuario::Mostrar(&v);
}

// The row's "Sel" box clicked until it is as asked; false when the grid lacks the row.
bool Elegir(vaSpread* g, const char* columna, const QString& valor, bool elegida)
{
    const int f = FilaCon(g, QLatin1String(columna), valor);
    if (f == 0) {
        qWarning("%s lists no %s", qPrintable(g->objectName()), qPrintable(valor));
        return false;
    }
    if ((Celda(g, QStringLiteral("Sel"), f).trimmed() == QLatin1String("1")) == elegida)
        return true;
    return Usuario::ClicCelda(g, ColumnaDe(g, QStringLiteral("Sel")), f)
        && (Celda(g, QStringLiteral("Sel"), f).trimmed() == QLatin1String("1")) == elegida;
}

// The service's discounts and payment forms as stored: "EST|DEBI:SN,EFEC:NN".
QString Guardados(const PreciosDePrueba& p, const QString& id)
{
    return p.Valor("SELECT coalesce((SELECT group_concat(Tipo) FROM (SELECT Tipo FROM ServiciosDescuentos WHERE ServicioId = " + id +
                   " ORDER BY Tipo)), '') || '|' || coalesce((SELECT group_concat(Forma || ':' || Descuenta || Acumula) FROM (SELECT * "
                   "FROM ServiciosFormasPago WHERE ServicioId = " + id + " ORDER BY Forma)), '')");
}

// A date field typed, days from the service's date (-100: yesterday, -99: emptied).
bool TeclearFecha(fpDateTime* campo, const QDate& dia, int dias)
{
    if (dias == -99)
        return Usuario::Clic(campo) && Usuario::Tecla(QKeySequence(Qt::Key_End)) && Usuario::Tecla(QKeySequence(Qt::SHIFT | Qt::Key_Home))
            && Usuario::Tecla(QKeySequence(Qt::Key_Delete)) && Usuario::Tab();
    const QDate fecha = dias == -100 ? RelojSistema::Hoy().addDays(-1) : dia.addDays(dias);
    return Usuario::Completar(campo, fecha.toString(QStringLiteral("dd/MM/yyyy")));
}

QStringList Procedimientos(const QList<LlamadaEnviada>& llamadas)
{
    QStringList n;
    for (const LlamadaEnviada& l : llamadas)
        n << l.procedimiento;
    return n;
}

// The board's search key over the first services of Zolm Bus from tomorrow on.
QString Busqueda(PreciosDePrueba& p, int cuantos)
{
    const QString desde = RelojSistema::Hoy().addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    p.Sql(QStringLiteral("INSERT INTO ServiciosGrillaTmp (Conexion, ServicioId) SELECT 94101, ServicioId FROM Servicios "
                         "WHERE Empresa = 'ZOL' AND Estado = 'AC' AND Recorrido IS NOT NULL AND Fecha >= '%1' "
                         "ORDER BY Fecha, Servicio LIMIT %2")
              .arg(desde)
              .arg(cuantos));
    return QStringLiteral("94101");
}

// The ids of the board's first `cuantos` services from tomorrow on, in the grid's order.
QStringList Buscados(const PreciosDePrueba& p, int cuantos)
{
    const QString desde = RelojSistema::Hoy().addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    return p.Valor(QStringLiteral("SELECT group_concat(ServicioId) FROM (SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' "
                                  "AND Estado = 'AC' AND Recorrido IS NOT NULL AND Fecha >= '%1' ORDER BY Fecha, Servicio LIMIT %2)")
                       .arg(desde)
                       .arg(cuantos))
        .split(u',', Qt::SkipEmptyParts);
}

// Which of the services carry the discount: "1" or "0" each, in order.
QString ConDescuento(const PreciosDePrueba& p, const QStringList& ids, const char* tipo)
{
    QString marcas;
    for (const QString& id : ids)
        marcas += p.Valor(QStringLiteral("SELECT count(*) FROM ServiciosDescuentos WHERE Tipo = '%1' AND ServicioId = %2")
                              .arg(QLatin1String(tipo), id));
    return marcas;
}

// Loads a bulk window of the board over its first `cuantos` services;
// whether it loaded.
bool AbrirBuscados(VentanaServiciosBuscados& v, PreciosDePrueba& p, int cuantos)
{
    v.Empresa = QStringLiteral("ZOL Zolm Bus");
    v.Conexion = Busqueda(p, cuantos);
    return v.Cargar();
}

} // namespace tst_DescuentosInterno
} // namespace

class PruebaDescuentos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The service's own day, a discount and two payment forms chosen with
    // the mouse (one of them discounting, typed in its cell): the batch
    // sends them with the day, and the service stores them.
    void laConfirmacionMandaDiasDescuentosYFormasEnUnLote()
    {
        namespace I = tst_DescuentosInterno;
        PreciosDePrueba p;
        const I::ServicioDemo s = I::Servicio(p);
        frmServiciosFPagosDtos v(&p.llamador);
        QVERIFY(I::Abrir(v, s));
        QCOMPARE(v.txtDesde->text(), s.salida.left(10));
        QVERIFY(!v.txtOrigen->text().isEmpty());
        QVERIFY(v.cmdPromocionar->isVisible());
        QVERIFY(!v.cmdSalir->isVisible());
        // Every service day of the code at that hour starts marked.
        const QDate dia = QDate::fromString(s.salida.left(10), QStringLiteral("dd/MM/yyyy"));
        const int dias = p.Valor(QStringLiteral("SELECT count(*) FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '%1' AND "
                                                "Estado <> 'SE' AND date(Fecha) >= '%2' AND strftime('%H:%M', Fecha) = '%3'")
                                     .arg(s.codigo, RelojSistema::Hoy().toString(QStringLiteral("yyyy-MM-dd")), s.salida.right(5)))
                             .toInt();
        QVERIFY(dias >= 1);
        QCOMPARE(v.Calendario()->Marcadas().size(), dias);
        QCOMPARE(v.Calendario()->EstadoDe(dia), CalendarioVentas::Estado::Marcado);
        // Cash keeps its choice; the other payment forms can change.
        vaSpread* fp = v.sprFormasPago;
        const QString efectivo = Celda(fp, "Sel", FilaCon(fp, "Forma", "EFEC"));
        QVERIFY(Usuario::ClicCelda(fp, ColumnaDe(fp, "Sel"), FilaCon(fp, "Forma", "EFEC")));
        QCOMPARE(Celda(fp, "Sel", FilaCon(fp, "Forma", "EFEC")), efectivo);
        // One day: the period of the service's own date.
        QVERIFY(Usuario::Pulsar(v.txtIgual));
        QCOMPARE(v.txtHasta->text(), v.txtDesde->text());
        QCOMPARE(v.Calendario()->Marcadas(), QList<QDate>{dia});
        for (const char* tipo : {"JUB", "EST", "MEN", "DIS"})
            QVERIFY(I::Elegir(v.sprDescuentos, "Tipo", QLatin1String(tipo), QLatin1String(tipo) == QLatin1String("EST")));
        QVERIFY(I::Elegir(fp, "Forma", "TARJ", false));
        QVERIFY(I::Elegir(fp, "Forma", "DEBI", true));
        QVERIFY(Usuario::EscribirEnCelda(fp, ColumnaDe(fp, "Desc"), FilaCon(fp, "Forma", "DEBI"), QStringLiteral("S")));
        p.odbc.Textos.clear();
        QVERIFY(Usuario::Pulsar(v.cmdPromocionar));
        const QList<LlamadaEnviada> l = p.Llamadas();
        QCOMPARE(I::Procedimientos(l), (QStringList{"Servicios_Promociones_Fechas_Limpiar", "Servicios_Promociones_Fechas_Alta",
                                                    "Descuentos_Servicios_Tmp_Alta", "FormasPagos_Servicios_Tmp_Alta",
                                                    "FormasPagos_Servicios_Tmp_Alta", "Servicios_FpagoDto_Modificar2"}));
        const QString salidaMesPrimero = dia.toString(QStringLiteral("MM/dd/yyyy")) + ' ' + s.salida.right(5);
        QCOMPARE(l[1].argumentos, (QStringList{"ZOL", s.codigo, salidaMesPrimero}));
        QCOMPARE(l[5].argumentos, (QStringList{"ZOL", s.codigo, "SUPERV"}));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Modificación realizada"});
        QVERIFY(p.llamador.Exito);
        QVERIFY(!v.isVisible());
        QCOMPARE(I::Guardados(p, s.id).section(u'|', 0, 0), QStringLiteral("EST"));
        QCOMPARE(I::Guardados(p, s.id).section(u'|', 1), QStringLiteral("DEBI:SN,EFEC:") + (efectivo == "1" ? "NN" : ""));
        // Opened again, the window shows what the service carries.
        frmServiciosFPagosDtos otra(&p.llamador);
        QVERIFY(I::Abrir(otra, s));
        QCOMPARE(Celda(otra.sprDescuentos, "Sel", FilaCon(otra.sprDescuentos, "Tipo", "EST")), QStringLiteral("1"));
        QCOMPARE(Celda(otra.sprDescuentos, "Sel", FilaCon(otra.sprDescuentos, "Tipo", "JUB")), QStringLiteral("0"));
        QCOMPARE(Celda(otra.sprFormasPago, "Desc", FilaCon(otra.sprFormasPago, "Forma", "DEBI")), QStringLiteral("S"));
        QCOMPARE(Celda(otra.sprFormasPago, "Sel", FilaCon(otra.sprFormasPago, "Forma", "TARJ")), QStringLiteral("0"));
    }

    // The period typed on both sides of its bounds (days from the
    // service's own): from = to, the service's day to a later one, from
    // today, from yesterday, inverted, one end emptied, no day marked.
    void laConfirmacionRechaza_data()
    {
        QTest::addColumn<int>("desde");   // days after the service's date; -99 empty, -100 yesterday, -101 today
        QTest::addColumn<int>("hasta");   // days after the service's date; -99 empty
        QTest::addColumn<bool>("sinDias");
        QTest::addColumn<QString>("mensaje");   // empty: saved
        QTest::newRow("el mismo día") << 0 << 0 << false << "";
        QTest::newRow("hasta una semana después") << 0 << 7 << false << "";
        QTest::newRow("desde hoy") << -101 << 0 << false << "";
        QTest::newRow("sin desde") << -99 << 0 << false << "Debe ingresar fecha desde";
        QTest::newRow("sin hasta") << 0 << -99 << false << "Debe ingresar fecha hasta";
        QTest::newRow("desde ayer") << -100 << 0 << false << "La Fecha Desde no puede ser anterior a hoy";
        QTest::newRow("hasta antes que desde") << 0 << -1 << false << "La Fecha Desde debe ser menor o igual que la Fecha Hasta";
        QTest::newRow("ningún día") << 0 << 0 << true << "Debe seleccionar al menos un dia del calendario";
    }
    void laConfirmacionRechaza()
    {
        namespace I = tst_DescuentosInterno;
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(bool, sinDias);
        QFETCH(QString, mensaje);
        PreciosDePrueba p;
        const I::ServicioDemo s = I::Servicio(p);
        frmServiciosFPagosDtos v(&p.llamador);
        QVERIFY(I::Abrir(v, s));
        const QDate dia = QDate::fromString(s.salida.left(10), QStringLiteral("dd/MM/yyyy"));
        QVERIFY(I::TeclearFecha(v.txtHasta, dia, hasta));
        QVERIFY(I::TeclearFecha(v.txtDesde, dia, desde == -101 ? int(dia.daysTo(RelojSistema::Hoy())) : desde));
        if (sinDias)
            QVERIFY(Usuario::Pulsar(v.Cal.chkTodos) && !v.Cal.chkTodos->isChecked());
        QVERIFY(I::Elegir(v.sprDescuentos, "Tipo", "MEN", true));
        Pruebas::LimpiarGanchos();
        p.odbc.Textos.clear();
        QVERIFY(Usuario::Pulsar(v.cmdPromocionar));
        if (mensaje.isEmpty()) {
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Modificación realizada"});
            QVERIFY(p.llamador.Exito);
            QVERIFY(I::Guardados(p, s.id).split(u'|').first().split(u',').contains(QStringLiteral("MEN")));
            return;
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(p.odbc.Textos.isEmpty());
        QVERIFY(!p.llamador.Exito);
        QVERIFY(v.isVisible());
    }

    // The confirmation refused by the server: the right taken away
    // meanwhile, the service taken off sale meanwhile, a day or the applying
    // call failing. The refusal is the only message, the window stays with
    // what was chosen, and the service keeps what it had; confirmed again
    // once the cause is gone, the same choice is stored.
    void unaConfirmacionRechazadaDejaLaVentanaComoEstaba_data()
    {
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin el derecho") << "Servicios_FpagoDto_Modificar2" << SinDerecho(QStringLiteral("Modificar F.Pagos y Descuentos"))
                                        << "Error al Promocionar el Servicio";
        QTest::newRow("servicio eliminado") << "Servicios_FpagoDto_Modificar2"
                                            << "UPDATE Servicios SET Estado = 'SE' WHERE ServicioId = %1"
                                            << "Error al Promocionar el Servicio";
        QTest::newRow("falla un día") << "Servicios_Promociones_Fechas_Alta" << "" << "Se perdió la conexión con el servidor";
        QTest::newRow("falla la aplicación") << "Servicios_FpagoDto_Modificar2" << "" << "Se perdió la conexión con el servidor";
    }
    void unaConfirmacionRechazadaDejaLaVentanaComoEstaba()
    {
        namespace I = tst_DescuentosInterno;
        QFETCH(QString, procedimiento);
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        PreciosDePrueba p;
        const I::ServicioDemo s = I::Servicio(p);
        frmServiciosFPagosDtos v(&p.llamador);
        QVERIFY(I::Abrir(v, s));
        const QString antes = I::Guardados(p, s.id);
        QVERIFY(Usuario::Pulsar(v.txtIgual));
        QVERIFY(I::Elegir(v.sprDescuentos, "Tipo", "MEN", true));
        QVERIFY(I::Elegir(v.sprFormasPago, "Forma", "DEBI", true));
        {
            const RechazoOCambio rechazo(p.servidor, procedimiento, QString(cambio).replace(QStringLiteral("%1"), s.id), mensaje);
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(v.cmdPromocionar));
            QVERIFY(rechazo.Alcanzado());
        }
        const QStringList textos = Pruebas::TomarTextosMostrados();
        QVERIFY2(textos.size() == 1 && textos.first().contains(mensaje), qPrintable(textos.join(u'|')));
        QVERIFY(!p.llamador.Exito);
        QVERIFY(v.isVisible());
        QCOMPARE(Celda(v.sprDescuentos, "Sel", FilaCon(v.sprDescuentos, "Tipo", "MEN")), QStringLiteral("1"));
        QCOMPARE(Celda(v.sprFormasPago, "Sel", FilaCon(v.sprFormasPago, "Forma", "DEBI")), QStringLiteral("1"));
        QCOMPARE(v.Calendario()->Marcadas().size(), 1);
        if (cambio.contains(QLatin1String("'SE'")))
            p.Sql(QStringLiteral("UPDATE Servicios SET Estado = 'AC' WHERE ServicioId = ") + s.id);
        QCOMPARE(I::Guardados(p, s.id), antes);
        // Confirmed again: the batch starts by clearing the days, so one day goes.
        if (!cambio.isEmpty() && !cambio.contains(QLatin1String("'SE'")))
            return;
        p.odbc.Textos.clear();
        QVERIFY(Usuario::Pulsar(v.cmdPromocionar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Modificación realizada"});
        QCOMPARE(p.Llamadas("Servicios_Promociones_Fechas_Alta").size(), 1);
        QVERIFY(I::Guardados(p, s.id).split(u'|').first().split(u',').contains(QStringLiteral("MEN")));
        QVERIFY(p.llamador.Exito);
    }

    void unServicioLlegadoSeAbreSoloParaConsultar()
    {
        namespace I = tst_DescuentosInterno;
        PreciosDePrueba p;
        const I::ServicioDemo s = I::Servicio(p);
        frmServiciosFPagosDtos v(&p.llamador);
        p.llamador.Exito = true;
        QVERIFY(I::Abrir(v, s, QStringLiteral("c")));
        QVERIFY(v.cmdSalir->isVisible());
        QVERIFY(!v.cmdPromocionar->isVisible());
        QVERIFY(!v.cmdCancelar->isVisible());
        QVERIFY(!v.fraPeriodo->isEnabled());
        QVERIFY(!v.fraGrillas->isEnabled());
        QVERIFY(v.Calendario()->Marcadas().isEmpty());
        QVERIFY(Usuario::Pulsar(v.cmdSalir));
        QVERIFY(!v.isVisible());
        QVERIFY(p.llamador.Exito);
    }

    void laGrabacionMasivaMandaSoloElItemExactoOLaCeldaVacia_data()
    {
        QTest::addColumn<QString>("celda");
        QTest::addColumn<QString>("marca");   // "-": not sent
        const QString item = QStringLiteral("JUB Jubilados y pensionados");
        QTest::newRow("el mismo item") << item << "1";
        QTest::newRow("el item con blancos") << "  " + item + " " << "1";
        QTest::newRow("vacía") << "" << "0";
        QTest::newRow("solo blancos") << "   " << "0";
        QTest::newRow("otro item") << "EST Estudiantes" << "-";
        QTest::newRow("parte del item") << "JUB" << "-";
        QTest::newRow("otra mayúscula") << "JUB jubilados y pensionados" << "-";
    }
    void laGrabacionMasivaMandaSoloElItemExactoOLaCeldaVacia()
    {
        QFETCH(QString, celda);
        QFETCH(QString, marca);
        const std::optional<QString> m = VentanaServiciosBuscados::Marca(celda, QStringLiteral("JUB Jubilados y pensionados"));
        QCOMPARE(m.value_or(QStringLiteral("-")), marca);
    }

    // The item typed and searched, the rows chosen with the mouse and given
    // it, a row that carried it taken off: the save sends each service on
    // its own, each answer is in its row, and the services store the item.
    void losDescuentosSeAsignanYQuitanServicioPorServicio()
    {
        namespace I = tst_DescuentosInterno;
        PreciosDePrueba p;
        frmServiciosDescuentos v(&p.llamador);
        v.PermisoDescuentosModificar = true;
        const QStringList ids = I::Buscados(p, 6);
        QVERIFY2(ids.size() == 6, "the demo has fewer than six active services of ZOL from tomorrow on");
        // The fourth service carries the discount already.
        p.Sql(QStringLiteral("INSERT OR IGNORE INTO ServiciosDescuentos (ServicioId, Tipo) VALUES (%1, 'JUB')").arg(ids[3]));
        QVERIFY(I::AbrirBuscados(v, p, 6));
        QVERIFY(Usuario::Mostrar(&v));
        QCOMPARE(v.windowTitle(), QStringLiteral("ZOL - Zolm Bus"));
        // A code that is no item is refused before the search.
        QVERIFY(Usuario::EscribirSobre(v.cboItems, QStringLiteral("XYZ")));
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Seleccione un descuento"});
        QCOMPARE(v.grdServicios->MaxRows(), 0);
        QVERIFY(v.cmdBuscar->isEnabled());
        QVERIFY(Usuario::EscribirSobre(v.cboItems, QStringLiteral("JUB")));
        QVERIFY(Usuario::PulsarConLetra(v.cmdBuscar));
        const QString item = v.cboItems->currentText();
        QCOMPARE(item, QStringLiteral("JUB Jubilados y pensionados"));
        QVERIFY(!v.cboItems->isEnabled());
        vaSpread* g = v.grdServicios;
        QCOMPARE(g->MaxRows(), 6);
        QVERIFY(g->ColHidden(v.Columna("Mensajes")));
        const int desc = v.Columna("Descuento");
        QCOMPARE(g->GetText(desc, 4), item);
        // What the rows carry: rows 1 and 2 get the item, row 4 is taken off, the others stay.
        QString esperadas;
        for (int f = 1; f <= 6; ++f)
            esperadas += f <= 2 ? QStringLiteral("1") : f == 4 ? QStringLiteral("0") : g->GetText(desc, f).isEmpty() ? QStringLiteral("0") : QStringLiteral("1");
        QVERIFY(Usuario::ClicCelda(g, 1, 1));
        QVERIFY(Usuario::ClicCelda(g, 1, 2, Qt::ShiftModifier));
        QVERIFY(Usuario::Pulsar(v.cmdAsignar));
        QVERIFY(Usuario::ClicCelda(g, 1, 4));
        QVERIFY(Usuario::Pulsar(v.cmdQuitar));
        QCOMPARE(g->GetText(desc, 1) + '|' + g->GetText(desc, 2) + '|' + g->GetText(desc, 4), item + '|' + item + "|");
        p.odbc.Textos.clear();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v.cmdGuardar));
        const QList<LlamadaEnviada> l = p.Llamadas(QStringLiteral("Servicios_Descuento_Asignar"));
        QCOMPARE(l.size(), 6);
        QStringList marcas;
        for (const LlamadaEnviada& a : l) {
            QCOMPARE(a.argumentos[0], v.Empresa);
            QCOMPARE(a.argumentos[3], item);
            marcas << a.argumentos[4];
        }
        QCOMPARE(marcas.join(QString()), esperadas);
        QCOMPARE(I::ConDescuento(p, ids, "JUB"), esperadas);
        // Each answer in its row, coloured by its code.
        const int men = v.Columna("Mensajes");
        QVERIFY(!g->ColHidden(men));
        QCOMPARE(g->GetText(men, 1), QStringLiteral("Descuento asignado"));
        QCOMPARE(g->Efectivo(men, 1).fondo, QColor(185, 255, 185));
        QCOMPARE(g->GetText(men, 4), QStringLiteral("Descuento quitado"));
        if (esperadas.at(2) == u'0') {
            QCOMPARE(g->GetText(men, 3), QStringLiteral("Sin cambios"));
            QCOMPARE(g->Efectivo(men, 3).fondo, QColor(244, 247, 170));
        }
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"Desea aplicar los cambios en la asignación de descuentos a los servicios?",
                              "Finalizó el proceso de modificación. Los resultados para cada servicio se detalla en la grilla"}));
    }

    // The save refused by the server for the second service: the right
    // taken away meanwhile (every service refused), the service taken off
    // meanwhile, or its call failing. The refused rows say why in their
    // answer, the others are stored, and a refused service keeps what it had.
    void unServicioRechazadoLoDiceEnSuFila_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("guardados");   // which of the two services carry the discount afterwards
        QTest::newRow("sin el derecho") << SinDerecho(QStringLiteral("Descuentos Servicios - Modificar"))
                                        << "No tiene permiso para modificar descuentos" << "00";
        QTest::newRow("servicio eliminado") << "UPDATE Servicios SET Estado = 'SE' WHERE ServicioId = %1"
                                            << "No se puede modificar un servicio eliminado" << "10";
        QTest::newRow("falla la sentencia") << "" << "Error al modificar el servicio" << "10";
    }
    void unServicioRechazadoLoDiceEnSuFila()
    {
        namespace I = tst_DescuentosInterno;
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        QFETCH(QString, guardados);
        PreciosDePrueba p;
        frmServiciosDescuentos v(&p.llamador);
        v.PermisoDescuentosModificar = true;
        const QStringList ids = I::Buscados(p, 2);
        QVERIFY2(ids.size() == 2, "the demo has fewer than two active services of ZOL from tomorrow on");
        QVERIFY(I::AbrirBuscados(v, p, 2));
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(Usuario::EscribirSobre(v.cboItems, QStringLiteral("MEN")));
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        vaSpread* g = v.grdServicios;
        QCOMPARE(g->MaxRows(), 2);
        QVERIFY(Usuario::ClicCelda(g, 1, 1));
        QVERIFY(Usuario::ClicCelda(g, 1, 2, Qt::ControlModifier));
        QVERIFY(Usuario::Pulsar(v.cmdAsignar));
        const QString codigo2 = Celda(g, "Código", 2), fecha2 = Celda(g, "FechaSP", 2);
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        if (cambio.isEmpty()) {
            rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Servicios_Descuento_Asignar"), QStringLiteral("Se perdió la conexión con el servidor"),
                                                        RechazoServidor::Forma::Error);
            rechazo->Cuando([&](const QStringList& a) { return a.value(1) == codigo2 && a.value(2) == fecha2; });
        } else {
            const QString sql = QString(cambio).replace(QStringLiteral("%1"), ids[1]);
            otro = std::make_unique<AntesDeLlamada>(QStringLiteral("Servicios_Descuento_Asignar"), [&p, sql] { p.Sql(sql); });
            otro->SoloLaVez(sql.startsWith(QLatin1String("DELETE")) ? 1 : 2);
        }
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v.cmdGuardar));
        QVERIFY(rechazo ? rechazo->Rechazadas() == 1 : otro->Veces() == 2);
        const int men = v.Columna("Mensajes");
        QVERIFY2(g->GetText(men, 2).startsWith(mensaje), qPrintable(g->GetText(men, 2)));
        QCOMPARE(g->Efectivo(men, 2).fondo, QColor(242, 174, 189));
        QCOMPARE(g->GetText(men, 1), guardados.startsWith(u'1') ? QStringLiteral("Descuento asignado") : mensaje);
        QCOMPARE(I::ConDescuento(p, ids, "MEN"), guardados);
        QCOMPARE(Pruebas::TextosMostrados().last(),
                 QStringLiteral("Finalizó el proceso de modificación. Los resultados para cada servicio se detalla en la grilla"));
    }

    void asignarYQuitarSoloTocanLasFilasElegidasALaVista()
    {
        namespace I = tst_DescuentosInterno;
        PreciosDePrueba p;
        frmServiciosDescuentos v(&p.llamador);
        v.PermisoDescuentosModificar = true;
        QVERIFY(I::AbrirBuscados(v, p, 4));
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(Usuario::EscribirSobre(v.cboItems, QStringLiteral("MEN")));
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        vaSpread* g = v.grdServicios;
        const int desc = v.Columna("Descuento");
        const QString item = v.cboItems->currentText();
        // Nothing chosen (the row the search put the user on clicked off): the command says so and changes nothing.
        if (g->FilaSeleccionada(1))
            QVERIFY(Usuario::ClicCelda(g, 1, 1, Qt::ControlModifier));
        QCOMPARE(g->SelModeSelCount(), 0);
        QVERIFY(Usuario::Pulsar(v.cmdAsignar));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Debe seleccionar algún servicio para poder Asignar"});
        // A search typed on the grid that hides a row between two shown
        // ones: the rows from the first to the last shown chosen with the
        // mouse take the item, the hidden one does not.
        const auto codigo = [g](int f) { return Celda(g, "Código", f).trimmed(); };
        QString buscado;
        int ultima = 0;
        for (int largo = 3; largo >= 1 && ultima == 0; --largo) {
            buscado = codigo(1).left(largo);
            bool oculta = false;
            for (int f = 2; f <= g->MaxRows() && ultima == 0; ++f) {
                if (!codigo(f).contains(buscado))
                    oculta = true;
                else if (oculta)
                    ultima = f;
            }
        }
        QVERIFY2(ultima > 0, "the demo's first services give no search that hides a row between two shown");
        QVERIFY(Usuario::ClicCelda(g, 1, 1));
        QVERIFY(Usuario::Teclear(buscado));
        QVERIFY(Usuario::ClicCelda(g, 1, 1));
        QVERIFY(Usuario::ClicCelda(g, 1, ultima, Qt::ShiftModifier));
        QVERIFY(Usuario::Pulsar(v.cmdAsignar));
        for (int f = 1; f <= ultima; ++f)
            QCOMPARE(g->GetText(desc, f), g->RowHidden(f) ? QString() : item);
        QVERIFY(Usuario::Pulsar(v.cmdQuitar));
        for (int f = 1; f <= g->MaxRows(); ++f)
            QCOMPARE(g->GetText(desc, f), QString());
    }

    void sinPermisoSoloSeBuscaYSeVuelve()
    {
        namespace I = tst_DescuentosInterno;
        PreciosDePrueba p;
        frmServiciosDescuentos v(&p.llamador);
        QVERIFY(I::AbrirBuscados(v, p, 3));
        for (QPushButton* b : {v.cmdAsignar, v.cmdQuitar, v.cmdGuardar, v.cmdCancelar})
            QVERIFY(!b->isEnabled());
        QVERIFY(v.cmdVolver->isEnabled());
    }

    void lasPromocionesActivasSeAsignanYSusAgenciasPidenUnaPromocion()
    {
        namespace I = tst_DescuentosInterno;
        PreciosDePrueba p;
        frmServiciosPromociones v(&p.llamador);
        v.PermisoPromocionesModificar = true;
        v.PermisoPromocionesAgenciasConsultar = true;
        const QStringList ids = I::Buscados(p, 4);
        QVERIFY(I::AbrirBuscados(v, p, 4));
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(v.cmdPromocionAgencias->isEnabled());
        // No promotion chosen: its agencies are not opened.
        p.odbc.Textos.clear();
        QVERIFY(Usuario::Pulsar(v.cmdPromocionAgencias));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Seleccione una promoción"});
        QVERIFY(p.Llamadas(QStringLiteral("Tarifarios4_Especiales_Agencias_Grilla")).isEmpty());
        QVERIFY(Usuario::EscribirSobre(v.cboItems, QStringLiteral("103")));
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        const QString item = v.cboItems->currentText();
        QVERIFY(item.startsWith(QStringLiteral("103 - ")));
        vaSpread* g = v.grdServicios;
        QCOMPARE(g->MaxRows(), 4);
        // Every row chosen and given the promotion.
        QVERIFY(Usuario::ClicCelda(g, 1, 1));
        QVERIFY(Usuario::ClicCelda(g, 1, 4, Qt::ShiftModifier));
        QVERIFY(Usuario::Pulsar(v.cmdAsignar));
        p.odbc.Textos.clear();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v.cmdGuardar));
        const QList<LlamadaEnviada> l = p.Llamadas(QStringLiteral("Servicios_Promocion_Asignar"));
        QCOMPARE(l.size(), 4);
        for (const LlamadaEnviada& a : l)
            QCOMPARE((QStringList{a.argumentos[3], a.argumentos[4]}), (QStringList{"103", "1"}));
        QCOMPARE(p.Valor(QStringLiteral("SELECT count(*) FROM ServiciosTarifariosEspeciales WHERE TarifarioId = 103 AND ServicioId IN (%1)")
                             .arg(ids.join(u','))),
                 QStringLiteral("4"));
    }

    // The user saves a promotion on the board's services: every answer is in
    // sight when the closing message comes, a service that carries another
    // promotion is not sent and its row says so, and a service the server
    // refuses shows the refusal while the others are stored.
    void lasRespuestasDeLaGrabacionQuedanALaVistaConSuMotivo()
    {
        namespace I = tst_DescuentosInterno;
        PreciosDePrueba p;
        frmServiciosPromociones v(&p.llamador);
        v.PermisoPromocionesModificar = true;
        const QString clave = I::Busqueda(p, 4);
        const QStringList ids = p.Valor(QStringLiteral("SELECT group_concat(ServicioId) FROM (SELECT t.ServicioId FROM "
                                                       "ServiciosGrillaTmp t JOIN Servicios s ON s.ServicioId = t.ServicioId "
                                                       "WHERE t.Conexion = %1 ORDER BY s.Fecha, s.Servicio)")
                                            .arg(clave))
                                    .split(',');
        QCOMPARE(ids.size(), 4);
        p.Sql(QStringLiteral("DELETE FROM ServiciosTarifariosEspeciales WHERE ServicioId IN (%1)").arg(ids.join(',')));
        p.Sql(QStringLiteral("INSERT INTO ServiciosTarifariosEspeciales (ServicioId, TarifarioId, Usuario, Fecha) "
                             "VALUES (%1, 101, 'SUPERV', getdate())")
                  .arg(ids[1]));
        v.Empresa = QStringLiteral("ZOL Zolm Bus");
        v.Conexion = clave;
        QVERIFY(v.Cargar());
        QVERIFY(Usuario::Mostrar(&v));
        // A window narrower than the grid's columns.
        v.resize(v.minimumSizeHint().width(), 600);
        QVERIFY(Usuario::EscribirSobre(v.cboItems, QStringLiteral("103")));
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        vaSpread* g = v.grdServicios;
        QTRY_COMPARE(g->MaxRows(), 4);
        const int promo = v.Columna("Promoción"), men = v.Columna("Mensajes");
        QVERIFY(Celda(g, "Promoción", 2).startsWith(QStringLiteral("101 - ")));
        // Row 1 takes the promotion; rows 3 and 4 stay without one.
        QVERIFY(Usuario::ClicCelda(g, 1, 1));
        QVERIFY(Usuario::Pulsar(v.cmdAsignar));
        QVERIFY(g->GetText(promo, 1).startsWith(QStringLiteral("103 - ")));
        // The server refuses the fourth service.
        const QString codigo4 = Celda(g, "Código", 4), fecha4 = Celda(g, "FechaSP", 4);
        RechazoServidor r(QStringLiteral("Servicios_Promocion_Asignar"), QStringLiteral("El servicio ya partió"),
                          RechazoServidor::Forma::Respuesta, 99);
        r.Cuando([&](const QStringList& a) { return a.value(1) == codigo4 && a.value(2) == fecha4; });
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v.cmdGuardar));
        QTRY_VERIFY(Pruebas::TextosMostrados().contains(
            "Finalizó el proceso de modificación. Los resultados para cada servicio se detalla en la grilla"));
        QVERIFY(!g->ColHidden(men));
        // The answers lie in sight, not beyond the grid's right edge.
        QVERIFY(g->viewport()->geometry().contains(g->RectanguloCelda(men, 1)));
        QCOMPARE(r.Llamadas(), 3);
        QCOMPARE(g->GetText(men, 2), QStringLiteral("Lleva otra promoción"));
        QCOMPARE(g->Efectivo(men, 2).fondo, QColor(244, 247, 170));
        QCOMPARE(g->GetText(men, 4), QStringLiteral("El servicio ya partió"));
        QCOMPARE(g->Efectivo(men, 4).fondo, QColor(242, 174, 189));
        QVERIFY(!g->GetText(men, 1).isEmpty());
        QCOMPARE(g->Efectivo(men, 1).fondo, QColor(185, 255, 185));
        // Stored: row 1 carries 103, row 2 keeps 101, the others carry none.
        auto promocion = [&](int i) {
            return p.Valor("SELECT coalesce(max(TarifarioId), '') FROM ServiciosTarifariosEspeciales WHERE ServicioId = " + ids[i]);
        };
        QCOMPARE(promocion(0), QStringLiteral("103"));
        QCOMPARE(promocion(1), QStringLiteral("101"));
        QCOMPARE(promocion(2), QString());
        QCOMPARE(promocion(3), QString());
    }
};

ZOLM_PRUEBA(PruebaDescuentos)

#include "tst_Descuentos.moc"
