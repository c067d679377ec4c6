// The per-company columns of the boarding list: the default of a company
// without configuration, rows dragged into a new order, the check of the
// columns that must stay shown, the batch save and what the boarding window
// then shows.
#include "Pruebas.h"

#include <QLabel>
#include <QPushButton>

#include "EmbarquesDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "passengers/boarding/frmBoletosEmbarcadosParametros.h"
#include "platform/Mensajes.h"

namespace {

using P = frmBoletosEmbarcadosParametros;

// Gives each row as "order name", for example "12 Abono", so a test can check the number shown in
// the row along with its place. Rows count from 1; row 0 is the header.
QStringList Columnas(const P& v)
{
    QStringList filas;
    for (int fila = 1; fila <= v.grdColumnas->MaxRows(); ++fila)
        filas << v.grdColumnas->GetText(P::ColOrden, fila) + " " + v.grdColumnas->GetText(P::ColColumna, fila);
    return filas;
}

QStringList Nombres(const P& v)
{
    QStringList nombres;
    for (int fila = 1; fila <= v.grdColumnas->MaxRows(); ++fila)
        nombres << v.grdColumnas->GetText(P::ColColumna, fila);
    return nombres;
}

// Turns the zero-based index into a grid row. A name that is not listed gives -1 + 1 = 0, the
// header row. The result holds only until the next move, so callers look it up again after each
// drag.
int FilaDe(const P& v, const QString& columna) { return int(Nombres(v).indexOf(columna)) + 1; }

// The column's "Visible" box clicked.
bool Visible(P& v, const QString& columna) { return Usuario::ClicCelda(v.grdColumnas, P::ColVisible, FilaDe(v, columna)); }

// A row dropped on another: reached through the drop's handler (the offscreen platform runs no drag loop).
void Arrastrar(P& v, int desde, int hasta)
{
    // MoverFila receives only the target row, so the source row has to be in FilaArrastrada before
    // the call.
    v.FilaArrastrada = desde;
    v.MoverFila(hasta);
}

// The order expected when nothing is stored, and again after cmdRestaurar. Its 14 names are the
// source of the row counts and of the target row 14 used below.
const QStringList kPorDefecto{"LB", "BE",       "Abono",      "Cup",          "Empresa", "Agencia", "Origen",
                              "Destino", "But", "Calidad",    "Importe",      "FechaVenta", "FechaServicio", "Servicio"};

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name, which runs once per row. Each test opens its SesionEmbarque before any window,
// and the parameter windows get their Empresa before Cargar.
class PruebaEmbarcadosParametros : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unaEmpresaSinConfiguracionMuestraLaDeSiempre()
    {
        SesionEmbarque s;
        P v;
        v.Empresa = "RPA";
        QVERIFY(v.Cargar());
        QCOMPARE(v.windowTitle(), "Embarcados Parametros");
        QCOMPARE(Nombres(v), kPorDefecto);
        QCOMPARE(v.grdColumnas->GetText(P::ColOrden, 14), "14");
        for (int fila = 1; fila <= 14; ++fila)
            QCOMPARE(v.grdColumnas->GetText(P::ColVisible, fila), "1");
        QCOMPARE(v.lblEmpresa->text(), "RPA");
        // Nobody has saved a configuration for RPA yet, so there is no user to show.
        QCOMPARE(v.lblAltaUsuario->text(), "");
    }

    void arrastrarDejaLaFilaDelanteDeLaDeDestino_data()
    {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("primeras");
        QTest::newRow("la última sobre la primera") << 14 << 1 << "Servicio LB BE Abono";
        // LB leaves row 1 and lands in front of Cup, which was in row 4. The rows between close
        // up, so LB ends in row 3, not 4.
        QTest::newRow("hacia abajo") << 1 << 4 << "BE Abono LB Cup";
        QTest::newRow("sobre sí misma") << 2 << 2 << "LB BE Abono Cup";
        // Row 0 is the header and no valid target: the order must stay as it was.
        QTest::newRow("sobre la cabecera") << 3 << 0 << "LB BE Abono Cup";
    }
    void arrastrarDejaLaFilaDelanteDeLaDeDestino()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QString, primeras);
        SesionEmbarque s;
        P v;
        v.Empresa = "RPA";
        QVERIFY(v.Cargar());
        Arrastrar(v, desde, hasta);
        QCOMPARE(QStringList(Nombres(v).mid(0, 4)).join(' '), primeras);
        QCOMPARE(v.grdColumnas->MaxRows(), 14);
        QStringList orden;
        // The order numbers belong to the positions, not to the dragged rows: after any move they
        // must again run from 1 to 14 without gaps or repeats.
        for (int fila = 1; fila <= 14; ++fila)
            orden << v.grdColumnas->GetText(P::ColOrden, fila);
        QCOMPARE(orden.join(' '), "1 2 3 4 5 6 7 8 9 10 11 12 13 14");
    }

    void lasObligatoriasNoSeOcultanYLaConfiguracionSeGraba()
    {
        SesionEmbarque s;
        {
            P v;
            v.Empresa = "RPA";
            QVERIFY(v.Cargar());
            QVERIFY(Usuario::Mostrar(&v));
            // Every column that is not optional must stay shown.
            for (const char* columna : {"LB", "BE", "Origen", "Destino", "Importe"}) {
                // Drops the messages of the previous pass, so that the comparison below sees only
                // what this press shows.
                Pruebas::LimpiarGanchos();
                QVERIFY(Visible(v, columna));
                // The box itself lets a required column be unticked; the refusal comes only with
                // cmdAceptar.
                QCOMPARE(v.grdColumnas->GetText(P::ColVisible, FilaDe(v, columna)), "0");
                QVERIFY(Usuario::Pulsar(v.cmdAceptar));
                QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Las columnas que no son opcionales deben ser visibles"});
                // Ticks the column again. Otherwise the next pass could be refused because of this
                // column instead of its own, and the final save would fail.
                QVERIFY(Visible(v, columna));
            }
            QCOMPARE(s.Valor("SELECT count(*) FROM EmbarcadosParametros WHERE Empresa = 'RPA'"), "0");
            // The passes shown last, the agency hidden.
            Arrastrar(v, FilaDe(v, "Abono"), 14);
            // Both drops land in front of Servicio, which keeps row 14. Abono goes first to row
            // 13, then Cup takes 13 and pushes Abono up to 12.
            Arrastrar(v, FilaDe(v, "Cup"), 14);
            QVERIFY(Visible(v, "Agencia"));
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::PulsarConLetra(v.cmdAceptar));
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Modificación exitosa"});
            QVERIFY(!v.isVisible());
        }
        // The inner SELECT sorts the rows before group_concat joins them. Each item is the name
        // followed by its flag, so "Agencia0" is the hidden agency.
        QCOMPARE(s.Valor("SELECT group_concat(Columna || Visible, ' ') FROM (SELECT Columna, Visible FROM "
                         "EmbarcadosParametrosColumnas WHERE Empresa = 'RPA' ORDER BY Orden)"),
                 "LB1 BE1 Empresa1 Agencia0 Origen1 Destino1 But1 Calidad1 Importe1 FechaVenta1 FechaServicio1 "
                 "Abono1 Cup1 Servicio1");
        QCOMPARE(s.Valor("SELECT AltaUsuario FROM EmbarcadosParametros WHERE Empresa = 'RPA'"), "SUPERV");
        // Opened again it shows the stored order with who saved it; the optional flags cannot be changed.
        P otra;
        otra.Empresa = "RPA";
        QVERIFY(otra.Cargar());
        // mid counts from 0, so index 11 with length 2 picks rows 12 and 13.
        QCOMPARE(Columnas(otra).mid(11, 2), QStringList({"12 Abono", "13 Cup"}));
        QCOMPARE(otra.lblAltaUsuario->text(), "SUPERV");
        QVERIFY(otra.grdColumnas->Efectivo(P::ColOpcional, 1).bloqueada);
        QVERIFY(Usuario::Mostrar(&otra));
        QVERIFY(Usuario::Pulsar(otra.cmdRestaurar));
        // Checked on the grid alone; no save follows the restore here.
        QCOMPARE(Nombres(otra), kPorDefecto);
    }

    // The configuration's save refused by the server, for any reason or a
    // failed call: the refusal is the only message, the window stays with
    // the column hidden, and nothing of the configuration is stored.
    void unaConfiguracionRechazadaNoSeGraba_data()
    {
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("rechazo del servidor") << int(RechazoServidor::Forma::Respuesta) << "La empresa está dada de baja";
        QTest::newRow("falla la sentencia") << int(RechazoServidor::Forma::Error) << "Se perdió la conexión con el servidor";
    }
    void unaConfiguracionRechazadaNoSeGraba()
    {
        QFETCH(int, forma);
        QFETCH(QString, mensaje);
        SesionEmbarque s;
        P v;
        // ZOL already has stored columns, unlike RPA, so a refused save has something it could
        // damage.
        v.Empresa = "ZOL";
        QVERIFY(v.Cargar());
        QVERIFY(Usuario::Mostrar(&v));
        const QString columnas = "SELECT group_concat(Columna || Visible, ' ') FROM (SELECT Columna, Visible FROM "
                                 "EmbarcadosParametrosColumnas WHERE Empresa = 'ZOL' ORDER BY Orden)";
        const QString antes = s.Valor(columnas);
        // The date reveals a rewritten header record even if the columns came out equal. The
        // coalesce turns a missing record into an empty text that can still be compared.
        const QString alta = s.Valor("SELECT coalesce(max(AltaFecha), '') FROM EmbarcadosParametros WHERE Empresa = 'ZOL'");
        // The starting value is kept so that the later check asks only whether the click survived,
        // whichever state the column began in.
        const QString agencia = v.grdColumnas->GetText(P::ColVisible, FilaDe(v, "Agencia"));
        QVERIFY(Visible(v, "Agencia"));
        {
            RechazoServidor r("Embarcados_Parametros_Alta", mensaje, RechazoServidor::Forma(forma));
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(v.cmdAceptar));
            // Proves that the press reached the server call and was refused there once, rather
            // than being stopped earlier by the window's own check.
            QCOMPARE(r.Rechazadas(), 1);
        }
        const QStringList textos = Pruebas::TextosMostrados();
        // The server's text may be wrapped in other words, so it is searched for within the single
        // message.
        QVERIFY2(textos.size() == 1 && textos.first().contains(mensaje), qPrintable(textos.join(u'|')));
        QVERIFY(v.isVisible());
        QVERIFY(v.grdColumnas->GetText(P::ColVisible, FilaDe(v, "Agencia")) != agencia);
        QCOMPARE(s.Valor(columnas), antes);
        QCOMPARE(s.Valor("SELECT coalesce(max(AltaFecha), '') FROM EmbarcadosParametros WHERE Empresa = 'ZOL'"), alta);
    }

    void laVentanaDeEmbarqueMuestraLoQueLaEmpresaEligio()
    {
        SesionEmbarque s;
        // The stored rows are changed before Abrir, so that the boarding window opens with them.
        s.Sql("UPDATE EmbarcadosParametrosColumnas SET Visible = 0 WHERE Empresa = 'ZOL' AND Columna IN ('Agencia', 'Cup')");
        // The value 2 must hide the column just as 0 does: a test for "not zero" would wrongly
        // show the seat.
        s.Sql("UPDATE EmbarcadosParametrosColumnas SET Visible = 2 WHERE Empresa = 'ZOL' AND Columna = 'But'");
        s.Sql("DELETE FROM EmbarcadosParametrosColumnas WHERE Empresa = 'ZOL' AND Columna = 'Empresa'");
        auto v = s.Abrir(s.ConLista());
        using C = frmBoletosEmbarcados::C;
        vaSpread* g = v->grdEmbarcados;
        QVERIFY(g->ColHidden(v->Col(C::Agencia)));
        // The stored names differ from the grid's own: "Cup" is C::Cupon and "But" is C::Butaca.
        QVERIFY(g->ColHidden(v->Col(C::Cupon)));
        QVERIFY(g->ColHidden(v->Col(C::Butaca)));
        // Abono was left untouched above and serves as the control: hiding must not spread to
        // other columns.
        QVERIFY(!g->ColHidden(v->Col(C::Abono)));
        // A column the configuration omits keeps its start.
        QVERIFY(!g->ColHidden(v->Col(C::Empresa)));
    }
};
ZOLM_PRUEBA(PruebaEmbarcadosParametros)

#include "tst_EmbarcadosParametros.moc"
