#include "Pruebas.h"

#include <QRandomGenerator>

#include "server/engine/Llamadas.h"

using namespace Servidor;

namespace {

QString ValorComoTexto(const Valor& v)
{
    switch (v.tipo) {
    case Valor::Nulo: return QStringLiteral("NULL");
    case Valor::Entero: return QStringLiteral("i:") + QString::number(v.entero);
    case Valor::Real: return QStringLiteral("r:") + QString::number(v.real, 'g', 10);
    case Valor::Texto: return QStringLiteral("t:") + QString::fromUtf8(v.bytes);
    case Valor::Binario: break;
    }
    return QStringLiteral("?");
}

// "?1=P(i:1,t:a,_)" for calls, "SELECT(i:1 AS x)" for selects, joined by " ; ".
QString Describir(const Analisis& a)
{
    if (a.error)
        return QStringLiteral("%1 %2 %3").arg(QLatin1String(a.error->estado)).arg(a.error->nativo).arg(a.error->texto);
    QStringList ordenes;
    for (const Orden& o : a.ordenes) {
        QStringList partes;
        if (const auto* l = std::get_if<Llamada>(&o)) {
            for (const auto& arg : l->argumentos)
                partes << (arg ? ValorComoTexto(*arg) : QStringLiteral("_"));
            const QString marca = l->marcador ? QStringLiteral("?%1=").arg(l->marcador) : QString();
            ordenes << marca + l->procedimiento + u'(' + partes.join(u',') + u')';
        } else {
            const auto& s = std::get<SeleccionLiterales>(o);
            for (size_t i = 0; i < s.valores.size(); ++i)
                partes << ValorComoTexto(s.valores[i]) + (s.nombres[i].isEmpty() ? QString() : " AS " + s.nombres[i]);
            ordenes << QStringLiteral("SELECT(") + partes.join(u',') + u')';
        }
    }
    return ordenes.join(QStringLiteral(" ; "));
}

} // namespace

class PruebaLlamadas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void analiza_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        auto caso = [](const char* nombre, const QString& texto, const QString& esperado) {
            QTest::newRow(nombre) << texto << esperado;
        };
        // Call forms
        caso("call con argumentos", "{Call P (1, 'a')}", "P(i:1,t:a)");
        caso("CALL sin argumentos", "{CALL P}", "P()");
        caso("call minusculas", "{call p}", "p()");
        caso("parentesis vacios", "{Call P ()}", "P()");
        caso("prefijo dbo", "{Call dbo.P (1)}", "P(i:1)");
        caso("prefijo DBO entre corchetes", "{Call [DBO].[P]}", "P()");
        caso("otro dueno", "{Call otro.P}", "otro.P()");
        caso("retorno pegado", "{?=Call P (5)}", "?1=P(i:5)");
        caso("retorno con blancos", "{? = Call P}", "?1=P()");
        caso("retorno medio pegado", "{? =Call P ()}", "?1=P()");
        caso("retorno y CALL", "{?=CALL P('x')}", "?1=P(t:x)");
        caso("blancos por todas partes", "  {  Call   P(  'x'  ,\t2 )  }\r\n", "P(t:x,i:2)");
        caso("primer argumento omitido", "{Call P (, 1)}", "P(_,i:1)");
        caso("ultimo argumento omitido", "{Call P (1, )}", "P(i:1,_)");
        caso("dos omitidos", "{Call P (,)}", "P(_,_)");
        caso("lote de tres", "{Call A ('x')} {Call B} {?=Call C (1)}", "A(t:x) ; B() ; ?1=C(i:1)");
        caso("lote sin blancos", "{Call A}{Call B}", "A() ; B()");
        caso("lote con punto y coma", "{Call A};{Call B};", "A() ; B()");
        caso("dos marcadores", "{?=Call A} {?=Call B}", "?1=A() ; ?2=B()");
        caso("EXEC", "EXEC P 'a', 'b'", "P(t:a,t:b)");
        caso("exec sin argumentos", "exec dbo.P", "P()");
        caso("EXECUTE", "EXECUTE P 1", "P(i:1)");
        caso("dos EXEC", "EXEC A 1 EXEC B 2", "A(i:1) ; B(i:2)");
        caso("nombre solo con argumentos", "P 'a', 2", "P(t:a,i:2)");
        caso("nombre solo", "Zolm_Alertas_Buscar", "Zolm_Alertas_Buscar()");
        caso("Select 1", "Select 1", "SELECT(i:1)");
        caso("select con alias", "SELECT 'a' AS Nombre, 2 Num, -3.5 \"Otro\", NULL AS [N]",
             "SELECT(t:a AS Nombre,i:2 AS Num,r:-3.5 AS Otro,NULL AS N)");
        caso("select y llamada", "Select 1 {Call P}", "SELECT(i:1) ; P()");
        caso("vacio", "", "");
        caso("solo blancos", "  \t ", "");
        // Literals
        caso("comilla doblada", "{Call P ('O''Brien')}", "P(t:O'Brien)");
        caso("texto vacio", "{Call P ('')}", "P(t:)");
        caso("solo una comilla", "{Call P ('''')}", "P(t:')");
        caso("numeros", "{Call P (-5, +3, 1.25, .5, 1e3, 2., -0)}", "P(i:-5,i:3,r:1.25,r:0.5,r:1000,r:2,i:0)");
        caso("NULL en cualquier caja", "{Call P (NULL, null, Null)}", "P(NULL,NULL,NULL)");
        caso("entero mas grande", "{Call P (9223372036854775807)}", "P(i:9223372036854775807)");
        caso("entero que no cabe", "{Call P (9223372036854775808)}", "P(r:9.223372037e+18)");
        caso("acentos y euro", "{Call P ('Ñandú €')}", "P(t:Ñandú €)");
        // Markers inside literals change nothing
        caso("punto y coma", "{Call P ('a;b')}", "P(t:a;b)");
        caso("comentario de linea", "{Call P ('-- x', 1)}", "P(t:-- x,i:1)");
        caso("comentario de bloque", "{Call P ('/* x */', '*/')}", "P(t:/* x */,t:*/)");
        caso("llave y parentesis", "{Call P ('}', ')', '{Call Q}')}", "P(t:},t:),t:{Call Q})");
        caso("inyeccion", "{Call P ('a'')}; DELETE FROM Paradas; --')}", "P(t:a')}; DELETE FROM Paradas; --)");
        caso("inyeccion en EXEC", "EXEC P 'x''; DROP TABLE Paradas --'", "P(t:x'; DROP TABLE Paradas --)");
        caso("comillas dobles dentro", "{Call P ('\"a\"')}", "P(t:\"a\")");
    }
    void analiza()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(Describir(AnalizarTexto(texto)), esperado);
    }

    void rechaza_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("error");
        auto caso = [](const char* texto, const char* error) { QTest::newRow(texto) << QString(texto) << QString(error); };
        caso("{Call P", "42000 102 Incorrect syntax near 'P'.");
        caso("{Call P (1}", "42000 102 Incorrect syntax near '}'.");
        caso("{Call P (1, 2", "42000 102 Incorrect syntax near '2'.");
        caso("{Cal P}", "42000 102 Incorrect syntax near 'Cal'.");
        caso("{CallP}", "42000 102 Incorrect syntax near 'CallP'.");
        caso("{?Call P}", "42000 102 Incorrect syntax near 'Call'.");
        caso("{Call P ('abc)}", "42000 105 Unclosed quotation mark after the character string 'abc)}'.");
        caso("EXEC P 'x", "42000 105 Unclosed quotation mark after the character string 'x'.");
        caso("{Call P (abc)}", "42000 102 Incorrect syntax near 'abc'.");
        caso("{Call P (1 2)}", "42000 102 Incorrect syntax near '2'.");
        caso("{Call P ('a' 'b')}", "42000 102 Incorrect syntax near 'b'.");
        caso("{Call P (1e)}", "42000 102 Incorrect syntax near '1e'.");
        caso("{Call P (?)}", "42000 102 Incorrect syntax near '?'.");
        caso("{Call P (-)}", "42000 102 Incorrect syntax near ')'.");
        caso("{Call P} x", "42000 102 Incorrect syntax near 'x'.");
        caso("P 1 Q 2", "42000 102 Incorrect syntax near 'Q'.");
        caso("{Call dbo.}", "42000 102 Incorrect syntax near '}'.");
        caso("{}", "42000 102 Incorrect syntax near '}'.");
        caso("}", "42000 102 Incorrect syntax near '}'.");
        caso("1", "42000 102 Incorrect syntax near '1'.");
        caso("Select", "42000 102 Incorrect syntax near 'Select'.");
        caso("Select 1 FROM T", "42000 102 Incorrect syntax near 'FROM'.");
        caso("Select 1 AS", "42000 102 Incorrect syntax near 'AS'.");
        caso("EXEC", "42000 102 Incorrect syntax near 'EXEC'.");
        caso("--{Call P}", "42000 102 Incorrect syntax near '-'.");
        caso("{Call P} /* x */", "42000 102 Incorrect syntax near '/'.");
        caso("{Call P}; DROP TABLE Paradas", "42000 102 Incorrect syntax near 'DROP'.");
    }
    void rechaza()
    {
        QFETCH(QString, texto);
        QFETCH(QString, error);
        QCOMPARE(Describir(AnalizarTexto(texto)), error);
    }

    // Random and mangled texts: always an answer (calls or a syntax error), never a crash or a hang.
    void textosAlAzarNuncaRompen()
    {
        QRandomGenerator azar(20240325);
        const QString simbolos = QStringLiteral("{}()?=,;.'\"[]-+*/ \t\nCcALlPp01e@#Ñ€\x18");
        const QStringList validos = {"{?=Call P (1, 'a''b', NULL)} {Call Q (, 2.5)}", "EXEC P 'x', -3",
                                     "Select 1 AS Uno, 'dos'", "P 'a', 2"};
        for (int i = 0; i < 4000; ++i) {
            QString texto;
            if (i % 2 == 0) {
                const int largo = int(azar.bounded(40));
                for (int j = 0; j < largo; ++j)
                    texto += i % 4 == 0 ? QChar(char16_t(azar.bounded(1, 0xD7FF))) : simbolos[azar.bounded(simbolos.size())];
            } else {
                texto = validos[azar.bounded(validos.size())];
                for (int cambios = int(azar.bounded(1, 4)); cambios > 0; --cambios) {
                    const int pos = int(azar.bounded(texto.size() + 1));
                    if (azar.bounded(2) == 0)
                        texto.insert(pos, simbolos[azar.bounded(simbolos.size())]);
                    else if (pos < texto.size())
                        texto.remove(pos, 1);
                }
            }
            const Analisis a = AnalizarTexto(texto);
            if (a.error) {
                QVERIFY2(a.ordenes.empty(), qPrintable(texto));
                QCOMPARE(a.error->estado, QByteArray("42000"));
                QVERIFY2(a.error->nativo == 102 || a.error->nativo == 105, qPrintable(texto));
            }
        }
    }

    void cabeceras_data()
    {
        QTest::addColumn<QString>("cabecera");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("sin parametros") << " Nada()" << "Nada:";
        QTest::newRow("sin parentesis") << "Nada" << "Nada:";
        QTest::newRow("con defectos") << " P(@A, @B = 'x''y', @C = -2, @D = NULL)" << "P:@A=NULL,@B=t:x'y,@C=i:-2,@D=NULL";
        QTest::newRow("sin arroba") << "P(A)" << "error";
        QTest::newRow("defecto no literal") << "P(@A = @B)" << "error";
        QTest::newRow("sin cerrar") << "P(@A" << "error";
        QTest::newRow("sobra texto") << "P(@A) extra" << "error";
    }
    void cabeceras()
    {
        QFETCH(QString, cabecera);
        QFETCH(QString, esperado);
        QString error;
        const auto c = AnalizarCabecera(cabecera, &error);
        if (!c) {
            QCOMPARE(QStringLiteral("error"), esperado);
            QVERIFY(!error.isEmpty());
            return;
        }
        QStringList parametros;
        for (const auto& p : c->parametros)
            parametros << QString::fromUtf8(p.nombre) + u'=' + ValorComoTexto(p.defecto);
        QCOMPARE(c->nombre + u':' + parametros.join(u','), esperado);
    }
};
ZOLM_PRUEBA(PruebaLlamadas)
#include "tst_Llamadas.moc"
