// The regulator's reply as a tree: "Sin Errores", the field lines of an
// error and its type, the messages and their empty cases, a reply that is
// not well formed (two messages, the tree kept) and one that declares a
// DTD, refused so that no entity is expanded.
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "Pruebas.h"
#include "passengers/regulator/frmListasEstadosCNRT.h"

namespace {

// The tree, one line per node in order: depth, key, text, image and "B" when bold.
QStringList Arbol(const frmListasEstadosCNRT& d)
{
    QStringList lineas;
    // The iterator walks depth first, a parent before its children, so the depth number in front
    // of each line is enough to pin the whole shape of the tree.
    for (QTreeWidgetItemIterator it(d.tvwMensajes); *it; ++it) {
        int nivel = 0;
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++nivel;
        // The bold mark brings its own space, so a plain node ends at its image number. "2
        // ERR0OBS2 Orden: 2 6" reads as depth 2, key ERR0OBS2, text "Orden: 2", image 6.
        lineas << QStringLiteral("%1 %2 %3 %4%5")
                      .arg(nivel)
                      .arg((*it)->data(0, frmListasEstadosCNRT::RolClave).toString(), (*it)->text(0))
                      .arg((*it)->data(0, frmListasEstadosCNRT::RolImagen).toInt())
                      .arg((*it)->font(0).bold() ? QStringLiteral(" B") : QString());
        // No expected tree holds " cerrado", so each comparison also demands that every node with
        // children is left expanded. Leaves are skipped because nothing hangs below them.
        if (!(*it)->isExpanded() && (*it)->childCount() > 0)
            lineas.last() += QStringLiteral(" cerrado");
    }
    return lineas;
}

} // namespace

// Feeds reply texts straight to ArmarArbolRespuesta on a fresh dialog per row, with no server
// call. Qt Test runs each test slot once per row of the slot with the same name plus "_data".
class PruebaRespuestasCNRT : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void elArbolDeLaRespuesta_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("arbol");
        // An empty errores element still gives the ER root, with its own text and image, while an
        // empty mensajes adds no root.
        QTest::newRow("sin errores ni mensajes")
            << "<EnvioResult><errores/><mensajes></mensajes></EnvioResult>" << QStringList{"0 ER Sin Errores 7 B"};
        QTest::newRow("sin errores y sin mensajes")
            << "<?xml version=\"1.0\"?>\n<EnvioResult>\n  <errores />\n</EnvioResult>"
            << QStringList{"0 ER Sin Errores 7 B"};
        QTest::newRow("un error con sus cinco lineas")
            << "<EnvioResult><errores><EnvioResultError><FieldName>NRO_DOC</FieldName><FieldError>No válido"
               "</FieldError><PaxOrden>2</PaxOrden><Boleto>7001</Boleto><ErrorType>P</ErrorType></EnvioResultError>"
               "</errores></EnvioResult>"
            << QStringList{"0 ER Errores 3 B",          "1 ERR0 EnvioResultError 5", "2 ERR0OBS0 Código:NRO_DOC 6",
                           "2 ERR0OBS1 Mensaje: No válido 6", "2 ERR0OBS2 Orden: 2 6", "2 ERR0OBS3 Boleto: 7001 6",
                           "2 ERR0OBS4 Tipo: Pasajero 6"};
        // OBS numbers count only the fields that are present: ErrorType alone gets OBS0, though it
        // was OBS4 in the full error above. An empty type reads "Web Service", the same as W.
        QTest::newRow("los tipos")
            << "<EnvioResult><errores><EnvioResultError><ErrorType>S</ErrorType></EnvioResultError>"
               "<EnvioResultError><ErrorType>B</ErrorType></EnvioResultError><EnvioResultError><ErrorType>W"
               "</ErrorType></EnvioResultError><EnvioResultError><ErrorType/></EnvioResultError></errores>"
               "</EnvioResult>"
            << QStringList{"0 ER Errores 3 B",          "1 ERR0 EnvioResultError 5",  "2 ERR0OBS0 Tipo: Servicio 6",
                           "1 ERR1 EnvioResultError 5", "2 ERR1OBS0 Tipo: Código Bidimensional 6",
                           "1 ERR2 EnvioResultError 5", "2 ERR2OBS0 Tipo: Web Service 6",
                           "1 ERR3 EnvioResultError 5", "2 ERR3OBS0 Tipo: Web Service 6"};
        // Errors and messages are numbered apart, both from 0, and the ER root comes before MSGS.
        QTest::newRow("errores y mensajes")
            << "<EnvioResult><errores><EnvioResultError><FieldName>X</FieldName></EnvioResultError></errores>"
               "<mensajes><EnvioResultMessage><FieldMessage>Reenvíe la lista</FieldMessage></EnvioResultMessage>"
               "</mensajes></EnvioResult>"
            << QStringList{"0 ER Errores 3 B", "1 ERR0 EnvioResultError 5", "2 ERR0OBS0 Código:X 6",
                           "0 MSGS Mensajes 8 B", "1 MSG0 EnvioResultMessage 5", "2 MSG0OBS0 Reenvíe la lista 6"};
        // With no errores element there is no ER root at all, unlike with an empty one.
        QTest::newRow("un mensaje sin hijos deja la raiz sola")
            << "<EnvioResult><mensajes><EnvioResultMessage/></mensajes></EnvioResult>"
            << QStringList{"0 MSGS Mensajes 8 B"};
        QTest::newRow("otra raiz no muestra nada") << "<Otro><errores/></Otro>" << QStringList();
    }
    void elArbolDeLaRespuesta()
    {
        QFETCH(QString, xml);
        QFETCH(QStringList, arbol);
        frmListasEstadosCNRT d;
        d.ArmarArbolRespuesta(xml);
        QCOMPARE(Arbol(d), arbol);
        // A correct reply must not raise any message, not even the one whose tree is empty.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }

    void unaRespuestaMalFormadaDejaElArbol_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("linea");
        // The mismatch shows on the third line, where EnvioResult closes while errores is still
        // open. The second message must end with that line number and then the line itself.
        QTest::newRow("sin cerrar") << "<EnvioResult>\n<errores>\n</EnvioResult>" << "3\n</EnvioResult>";
        // An empty linea skips the check on the ending of the message; this row cares about the
        // refusal and about what the message must not contain.
        QTest::newRow("con dtd") << "<?xml version=\"1.0\"?>\n<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                                    "\n<EnvioResult><mensajes><EnvioResultMessage><FieldMessage>&e;</FieldMessage>"
                                    "</EnvioResultMessage></mensajes></EnvioResult>"
                                 << "";
    }
    void unaRespuestaMalFormadaDejaElArbol()
    {
        QFETCH(QString, xml);
        QFETCH(QString, linea);
        frmListasEstadosCNRT d;
        // A good reply goes in first, so that there is a tree to keep. Starting from an empty
        // dialog, a kept tree and a cleared one would look the same.
        d.ArmarArbolRespuesta("<EnvioResult><errores/></EnvioResult>");
        d.ArmarArbolRespuesta(xml);
        const QStringList textos = Pruebas::TextosMostrados();
        // QCOMPARE leaves the test when it fails, so the indexes 0 and 1 used below are in range.
        QCOMPARE(textos.size(), 2);
        QCOMPARE(textos[0], QString("Ocurrió un error al cargar el XML."));
        if (!linea.isEmpty())
            QVERIFY2(textos[1].endsWith(u'\n' + linea), qPrintable(textos[1]));
        // "root:" is how the account file named by the entity usually begins on Unix; finding it
        // would mean that the entity had been read.
        QVERIFY(!textos[1].contains("root:"));
        QCOMPARE(Arbol(d), QStringList({"0 ER Sin Errores 7 B"}));
    }
};

ZOLM_PRUEBA(PruebaRespuestasCNRT)
#include "tst_ListasRespuestas.moc"
