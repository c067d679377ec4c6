// Closing stop combinations of a dated service for sale: the text of a
// closed cell both ways, the save batch split past its length, the final
// call's answer, and two combinations stored on the demo server.
#include "Pruebas.h"

#include <QComboBox>
#include <QPushButton>

#include "AplicacionGuionada.h"
#include "HerramientasDePrueba.h"
#include "TableroDePrueba.h"
#include "platform/CuadroCombo.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "services/herramientas/frmServiciosInhabilitarPNuevo.h"

namespace {

using HerramientasDePrueba::Llamador;

// The dialog's answer for a journey of n stops (101, 102, ...), one agency
// group and the closures given as "origen|destino|grupo|cantidad|unidad".
Pruebas::RespuestaGuion DisenoInhabilitar(int n, const QStringList& cerradas = {})
{
    Pruebas::ConjuntoGuion paradas;
    paradas.columnas = {Col("ParadaCodigo"), Col("ParadaDescripcion")};
    for (int i = 1; i <= n; ++i)
        paradas.filas << QVariantList{QString::number(100 + i), QString("Parada %1").arg(i)};
    Pruebas::ConjuntoGuion grupos;
    grupos.columnas = {Col("Codigo"), Col("Descripcion"), Col("Color")};
    grupos.filas << QVariantList{"1", "Agencias del Norte", "65280"};
    Pruebas::ConjuntoGuion inhabilitadas;
    inhabilitadas.columnas = {Col("CodOrigen"), Col("CodDestino"), Col("CodigoGrupo"), Col("TiempoCantidad"), Col("TiempoTipo")};
    for (const QString& c : cerradas) {
        QVariantList fila;
        for (const QString& v : c.split(u'|'))
            fila << v;
        inhabilitadas.filas << fila;
    }
    Pruebas::RespuestaGuion r;
    r.conjuntos = {paradas, grupos, inhabilitadas};
    return r;
}

Pruebas::ConjuntoGuion RespuestaFinal(bool conFila)
{
    Pruebas::ConjuntoGuion c;
    c.columnas = {Col("Error", Db::SqlTipo::INTEGER), Col("Mensaje")};
    if (conFila)
        c.filas << QVariantList{0, ""};
    return c;
}

std::unique_ptr<Ventana> Inhabilitar(Llamador& tablero, const QString& servicio, const QString& fecha)
{
    auto v = RegistroVentanas::Crear("frmServiciosInhabilitarPNuevo", &tablero);
    v->Fijar("Empresa", "ZOL").Fijar("Servicio", servicio).Fijar("Fecha", fecha);
    return v;
}

// Closes the cells of a block with the group of the list index given.
void Cerrar(frmServiciosInhabilitarPNuevo& v, int col, int fila, int col2, int fila2, int grupo, int cantidad, int unidad)
{
    v.cmbAgenciasGrupos->SetListIndex(grupo);
    v.fpHorasAntes->SetValor(cantidad);
    v.cmbTipoTiempo->SetListIndex(unidad);
    v.grdParadas->SetSelection(col, fila, col2, fila2);
    v.cmdMarcar->click();
}

int Veces(const QString& texto, const QString& parte) { return int(texto.count(parte)); }

} // namespace

class PruebaInhabilitarParadas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void elTextoDeLaCeldaVaYVuelve_data()
    {
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("leido");
        QTest::newRow("todas las agencias") << "0" << "72" << "Horas" << "(72h)" << QStringList{"0", "72", "H"};
        QTest::newRow("grupo en días") << "NOR" << "2" << "Dias" << "NOR (2d)" << QStringList{"NOR", "2", "D"};
        QTest::newRow("minutos negativos") << "NOR" << "-5" << "Minutos" << "NOR (-5m)" << QStringList{"NOR", "-5", "M"};
        QTest::newRow("cero es en horas") << "0" << "0" << "Dias" << "(0h)" << QStringList{"0", "0", "H"};
        QTest::newRow("un código que no es exactamente 0") << "00" << "3" << "Horas" << "00 (3h)"
                                                           << QStringList{"00", "3", "H"};
    }
    void elTextoDeLaCeldaVaYVuelve()
    {
        QFETCH(QString, grupo);
        QFETCH(QString, cantidad);
        QFETCH(QString, tipo);
        QFETCH(QString, texto);
        QFETCH(QStringList, leido);
        QCOMPARE(frmServiciosInhabilitarPNuevo::ArmarTextoCelda(grupo, cantidad, tipo), texto);
        const auto celda = frmServiciosInhabilitarPNuevo::LeerTextoCelda(texto);
        QCOMPARE((QStringList{celda.Grupo, celda.Cantidad, celda.Unidad}), leido);
    }

    void lasCerradasDelServidorSeMuestranSobreLaDiagonal()
    {
        AplicacionGuionada g;
        NEEDED1::Aplicacion = &g.app;
        g.odbc.Responder(DisenoInhabilitar(4, {"101|103|0|72|H", "102|104|1|2|D", "104|102|1|5|H"}));
        Llamador tablero;
        auto v = Inhabilitar(tablero, "1001", "17/12/2026 07:30");
        QVERIFY(v->Cargar());
        NEEDED1::Aplicacion = nullptr;
        QCOMPARE(g.odbc.Ejecutados(),
                 QStringList{"{Call frmServiciosInhabilitarPNuevo_Design ('ZOL', '1001', '12/17/2026 07:30')}"});
        auto* w = static_cast<frmServiciosInhabilitarPNuevo*>(v.get());
        QCOMPARE(w->grdParadas->MaxRows(), 4);
        QCOMPARE(w->grdParadas->GetText(0, 2), "102 - Parada 2");
        QCOMPARE(w->grdParadas->GetText(3, 1), "(72H)");
        QCOMPARE(w->grdParadas->GetText(4, 2), "1 (2D)");
        // A closure from a later stop to an earlier one is no section of the journey.
        QCOMPARE(w->grdParadas->GetText(2, 4), QString());
        QCOMPARE(w->cmbAgenciasGrupos->count(), 2);
    }

    void elLoteSeEnviaAlPasarSuLargo()
    {
        AplicacionGuionada g;
        NEEDED1::Aplicacion = &g.app;
        g.app.Usuario = "SUPERV";
        const int n = 50;
        g.odbc.Responder(DisenoInhabilitar(n));
        g.odbc.Responder(Pruebas::RespuestaGuion{});
        g.odbc.Responder(RespuestaFinal(true));
        Llamador tablero;
        auto v = Inhabilitar(tablero, "1001", "17/12/2026 07:30");
        auto* w = static_cast<frmServiciosInhabilitarPNuevo*>(v.get());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        const bool abierta = HerramientasDePrueba::Mostrar(*v, [w, n](QWidget*) {
            Cerrar(*w, 1, 1, n, n, 0, 0, 1);
            w->cmdAplicar->click();
        });
        NEEDED1::Aplicacion = nullptr;
        QVERIFY(!abierta);
        const QStringList textos = g.odbc.Ejecutados().mid(1);
        QCOMPARE(textos.size(), 2);
        const QString tmp = "Servicios_Paradas_Inhab_TmpA2";
        QVERIFY(textos[0].startsWith("{Call Servicios_Paradas_Inhab_TmpD}"));
        QVERIFY(textos[0].size() > frmServiciosInhabilitarPNuevo::kLargoLote);
        // Sent as soon as it grew past the length: without its last call it did not.
        const qsizetype ultima = textos[0].lastIndexOf(" {Call " + tmp);
        QVERIFY(ultima > 0 && ultima <= frmServiciosInhabilitarPNuevo::kLargoLote);
        QCOMPARE(Veces(textos[0], tmp) + Veces(textos[1], tmp), n * (n - 1) / 2);
        QVERIFY(textos[1].endsWith("{Call Servicios_Paradas_Inhab_Servicios3 ('ZOL', '1001', '12/17/2026 00:00', "
                                   "'12/17/2026 23:59', '', '', '0', 'SUPERV')}"));
        QVERIFY(textos[1].contains("'149', '150', '', '', 'SUPERV', 1225, '0', '0', 'H', '0')}"));
        QCOMPARE(Pruebas::TextosMostrados().last(), "Se han realizado las modificaciones con éxito");
        QCOMPARE(tablero.Exito, QVariant(true));
    }

    void unaRespuestaFinalSinFilaNoGraba()
    {
        AplicacionGuionada g;
        NEEDED1::Aplicacion = &g.app;
        g.odbc.Responder(DisenoInhabilitar(3));
        g.odbc.Responder(RespuestaFinal(false));
        Llamador tablero;
        auto v = Inhabilitar(tablero, "1001", "17/12/2026 07:30");
        auto* w = static_cast<frmServiciosInhabilitarPNuevo*>(v.get());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        const bool abierta = HerramientasDePrueba::Mostrar(*v, [w](QWidget*) {
            Cerrar(*w, 2, 1, 2, 1, 1, 3, 1);
            w->cmdAplicar->click();
        });
        NEEDED1::Aplicacion = nullptr;
        QVERIFY(abierta);
        QCOMPARE(g.odbc.Ejecutados().size(), 2);
        QVERIFY(g.odbc.Ejecutados()[1].contains("'101', '102', '', '', '', 1, '3', '1', 'H', '3')}"));
        QCOMPARE(Pruebas::TextosMostrados().last(), "No se pudo realizar la actualización de paradas inhabilitadas");
        QVERIFY(!tablero.Exito.isValid());
    }

    void unEnvioFallidoNoLlegaALaLlamadaFinal()
    {
        AplicacionGuionada g;
        NEEDED1::Aplicacion = &g.app;
        g.odbc.Responder(DisenoInhabilitar(50));
        Pruebas::RespuestaGuion falla;
        falla.rc = Db::SQL_ERROR;
        falla.mensajes = {{"42000", 50000, "Tabla temporal llena"}};
        g.odbc.Responder(falla);
        Llamador tablero;
        auto v = Inhabilitar(tablero, "1001", "17/12/2026 07:30");
        auto* w = static_cast<frmServiciosInhabilitarPNuevo*>(v.get());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        const bool abierta = HerramientasDePrueba::Mostrar(*v, [w](QWidget*) {
            Cerrar(*w, 1, 1, 50, 50, 0, 1, 0);
            w->cmdAplicar->click();
        });
        NEEDED1::Aplicacion = nullptr;
        QVERIFY(abierta);
        QCOMPARE(g.odbc.Ejecutados().size(), 2);
        QVERIFY(!g.odbc.Ejecutados().join(' ').contains("Servicios_Paradas_Inhab_Servicios3"));
        QCOMPARE(Pruebas::TextosMostrados().last(),
                 "Ha ocurrido un error en la grabación de la temporal de Agencias Grupos");
        QVERIFY(!tablero.Exito.isValid());
    }

    void dosCombinacionesQuedanCerradasEnElServidor()
    {
        SesionTablero s;
        const QString id = s.Valor("SELECT s.ServicioId FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Servicio = '1001' "
                                   "AND s.Estado = 'AC' AND NOT EXISTS (SELECT 1 FROM ServiciosCombinacionesInhab c "
                                   "WHERE c.ServicioId = s.ServicioId) AND NOT EXISTS (SELECT 1 FROM ServiciosParadasInhabilitadas i "
                                   "WHERE i.ServicioId = s.ServicioId) ORDER BY s.Fecha LIMIT 1");
        QVERIFY2(!id.isEmpty(), "The demo has no ZOL service 1001 on sale without disabled stops or links");
        const QString fecha = s.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id);
        Llamador tablero;
        {
            auto v = Inhabilitar(tablero, "1001", fecha);
            auto* w = static_cast<frmServiciosInhabilitarPNuevo*>(v.get());
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            const bool abierta = HerramientasDePrueba::Mostrar(*v, [w](QWidget*) {
                QCOMPARE(w->fpFechaDesde->Fecha(), w->fpFechaHasta->Fecha());
                Cerrar(*w, 4, 1, 4, 1, 0, 2, 1);
                Cerrar(*w, 3, 2, 3, 2, 1, 1, 0);
                w->cmdAplicar->click();
            });
            QVERIFY(!abierta);
        }
        QCOMPARE(Pruebas::TextosMostrados().last(), "Se han realizado las modificaciones con éxito");
        QCOMPARE(tablero.Exito, QVariant(true));
        QCOMPARE(s.Valor("SELECT group_concat(ParadaOrigen || '-' || ParadaDestino || ':' || Grupo || ':' || TiempoCantidad "
                         "|| TiempoTipo, ' ') FROM (SELECT * FROM ServiciosCombinacionesInhab WHERE ServicioId = " +
                         id + " ORDER BY ParadaOrigen, ParadaDestino)"),
                 "101-137:0:2H 117-116:1:1D");
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosHistoria WHERE Tipo = 'IP' AND ServicioId = " + id + s.HistoriaNueva()),
                 "1");
        // Opened again, the dialog shows both.
        auto otra = Inhabilitar(tablero, "1001", fecha);
        QVERIFY(otra->Cargar());
        auto* w = static_cast<frmServiciosInhabilitarPNuevo*>(otra.get());
        QCOMPARE(w->grdParadas->GetText(4, 1), "(2H)");
        QCOMPARE(w->grdParadas->GetText(3, 2), "1 (1D)");
        // The board marks the service as one with closed stops.
        auto t = s.Tablero();
        const QDate dia = QDateTime::fromString(fecha, "dd/MM/yyyy HH:mm").date();
        BuscarServicioTablero(*t, "1001", dia);
        QCOMPARE(t->dxDBGrid1->CantidadFilas(), 1);
        QCOMPARE(t->dxDBGrid1->Valor(0, "HD_Inh").value_or(QString()), "S");
    }
};
ZOLM_PRUEBA(PruebaInhabilitarParadas)
#include "tst_InhabilitarParadas.moc"
