#include "Pruebas.h"

#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

#include "VistaLegible.h"
#include "platform/ControlReporte.h"
#include "platform/DefinicionReporte.h"
#include "platform/ImpresionReporte.h"

using namespace Plataforma;

namespace {

// Answers every report with the table it holds and records the calls.
class FuenteReportePrueba : public FuenteDatosReporte {
public:
    TablaReporte tabla;
    bool responde = true;
    QStringList procedimientos;
    QList<QStringList> argumentos;

    bool ConsultarReporte(const QString& procedimiento, const QStringList& args, TablaReporte* t) override
    {
        procedimientos << procedimiento;
        argumentos << args;
        if (responde)
            *t = tabla;
        return responde;
    }
};

const QByteArray kDefinicionServicios = R"json({
  "titulo": "Servicios de {@fEmpresa}",
  "procedimiento": "Reporte_Servicios_Prueba",
  "parametros": ["Empresa", "Desde", "Hasta"],
  "pagina": { "orientacion": "horizontal", "margen": 12 },
  "encabezado": ["Desde el {@fDesde} hasta el {@fHasta}", "Usuario: {@fUsuario}"],
  "columnas": [
    { "campo": "Servicio", "ancho": 6 },
    { "campo": "Destino", "titulo": "Hacia", "ancho": 20 },
    { "campo": "Pasajeros", "ancho": 6, "tipo": "numero" },
    { "campo": "Importe", "ancho": 8, "tipo": "moneda" }
  ],
  "grupos": [ { "campo": "Empresa", "titulo": "Empresa {Empresa}", "pie": "Total de {Empresa}" } ],
  "totales": [ { "columna": "Servicio", "funcion": "cuenta" }, { "columna": "Pasajeros" }, { "columna": "Importe" } ],
  "pie": ["Fin del listado"]
})json";

TablaReporte TablaServiciosReporte(int filasPorEmpresa)
{
    TablaReporte t;
    t.columnas = {"Empresa", "Servicio", "Destino", "Pasajeros", "Importe"};
    for (const QString empresa : {"BUS", "COS"})
        for (int i = 1; i <= filasPorEmpresa; ++i)
            t.filas << QStringList{empresa, QString("S%1").arg(i, 3, 10, QChar('0')), "O'Higgins", "10", "1234.5"};
    return t;
}


} // namespace

class PruebaControlReporte : public QObject {
    Q_OBJECT

    QTemporaryDir m_carpeta;
    FuenteReportePrueba m_fuente;

    void Guardar(const QString& nombre, const QByteArray& texto)
    {
        QFile archivo(m_carpeta.filePath(nombre));
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write(texto);
    }

    // A control set up the way every report is run.
    void Preparar(ControlReporte& c, int destino)
    {
        c.SetFuenteDatos(&m_fuente);
        c.ReportFileName = "C:\\Zolm\\SERVICIOS_PRUEBA.rpt";
        c.RetrieveDataFiles();
        c.StoredProcParam[0] = "BUS";
        c.StoredProcParam[1] = "05/01/2024";
        c.StoredProcParam[2] = "05/31/2024";
        c.StoredProcParam[3] = "no lo pide";
        c.Formulas[0] = "fEmpresa = 'Costera O''Higgins'";
        c.Formulas[1] = "fDesde = '01/05/2024'";
        c.Formulas[2] = "fHasta = '31/05/2024'";
        c.Formulas[3] = "fUsuario = 'PEREZ'";
        c.PrintDay = 3;
        c.PrintMonth = 6;
        c.PrintYear = 2024;
        c.Destination = destino;
        c.WindowState = 2;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_carpeta.isValid());
        Guardar("Servicios_Prueba.json", kDefinicionServicios);
        Guardar("Roto.json", "{ \"titulo\": ");
        Guardar("Sin_Columna.json", R"({"procedimiento": "P", "columnas": [{"campo": "NoEsta"}]})");
        ControlReporte::SetCarpetaDefiniciones(m_carpeta.path());
    }
    void cleanupTestCase() { ControlReporte::SetCarpetaDefiniciones(QString()); }
    void init()
    {
        m_fuente = FuenteReportePrueba();
        m_fuente.tabla = TablaServiciosReporte(2);
    }

    void unaFormulaDaSuNombreYSuValor_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<bool>("leida");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("valor");
        QTest::newRow("comillas dobladas") << "fEmpresa = 'O''Higgins'" << true << "fEmpresa" << "O'Higgins";
        QTest::newRow("comilla sin doblar") << "fEmpresa = 'O'Higgins'" << true << "fEmpresa" << "O'Higgins";
        QTest::newRow("sin blanco antes del igual") << "fOrigen= 'Salta'" << true << "fOrigen" << "Salta";
        QTest::newRow("dos blancos después") << "Empresa =  'Costera'" << true << "Empresa" << "Costera";
        QTest::newRow("vacía") << "fServicio = ''" << true << "fServicio" << "";
        QTest::newRow("sin comillas") << "fVacioLinea = 1" << true << "fVacioLinea" << "1";
        QTest::newRow("igual dentro del valor") << "fTitulo = 'a = b'" << true << "fTitulo" << "a = b";
        QTest::newRow("sin igual") << "fEmpresa" << false << "" << "";
        QTest::newRow("sin nombre") << " = 'x'" << false << "" << "";
    }
    void unaFormulaDaSuNombreYSuValor()
    {
        QFETCH(QString, formula);
        QFETCH(bool, leida);
        QString nombre, valor;
        QCOMPARE(ControlReporte::LeerFormula(formula, &nombre, &valor), leida);
        if (leida) {
            QTEST(nombre, "nombre");
            QTEST(valor, "valor");
        }
    }

    void unaDefinicionMalFormadaDiceElPorque_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("JSON roto") << QByteArray("{\"titulo\": ") << "posición";
        QTest::newRow("sin procedimiento") << QByteArray(R"({"columnas": [{"campo": "A"}]})") << "procedimiento";
        QTest::newRow("sin columnas") << QByteArray(R"({"procedimiento": "P"})") << "no tiene columnas";
        QTest::newRow("tipo desconocido")
            << QByteArray(R"({"procedimiento": "P", "columnas": [{"campo": "A", "tipo": "fecha"}]})") << "Tipo desconocido";
        QTest::newRow("total sin columna")
            << QByteArray(R"({"procedimiento": "P", "columnas": [{"campo": "A"}], "totales": [{"columna": "B"}]})")
            << "no está: B";
        QTest::newRow("orientación") << QByteArray(R"({"procedimiento": "P", "columnas": [{"campo": "A"}],
            "pagina": {"orientacion": "diagonal"}})") << "Orientación";
        // Sizes no page can hold never reach the printing.
        QTest::newRow("letra diminuta") << QByteArray(R"({"procedimiento": "P", "columnas": [{"campo": "A"}],
            "pagina": {"letra": 1e-300}})") << "tamaño de letra";
        QTest::newRow("letra enorme") << QByteArray(R"({"procedimiento": "P", "columnas": [{"campo": "A"}],
            "pagina": {"letra": 1e300}})") << "tamaño de letra";
        QTest::newRow("margen enorme") << QByteArray(R"({"procedimiento": "P", "columnas": [{"campo": "A"}],
            "pagina": {"margen": 1e308}})") << "Margen";
        QTest::newRow("ancho enorme")
            << QByteArray(R"({"procedimiento": "P", "columnas": [{"campo": "A", "ancho": 1e308}, {"campo": "B", "ancho": 1e308}]})")
            << "Ancho no válido";
    }
    void unaDefinicionMalFormadaDiceElPorque()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, motivo);
        DefinicionReporte d;
        QString error;
        QVERIFY(!DefinicionReporte::Leer(json, &d, &error));
        QVERIFY2(error.contains(motivo), qPrintable(error));
    }

    void laDefinicionSeBuscaSinMirarMayusculasNiCarpeta()
    {
        const QString ruta = m_carpeta.filePath("Servicios_Prueba.json");
        QCOMPARE(DefinicionReporte::Buscar("C:\\Zolm\\SERVICIOS_PRUEBA.RPT", m_carpeta.path()), ruta);
        QCOMPARE(DefinicionReporte::Buscar("servicios_prueba.rpt", m_carpeta.path()), ruta);
        QCOMPARE(DefinicionReporte::Buscar("..\\..\\otra\\Servicios_Prueba.rpt", m_carpeta.path()), ruta);
        QCOMPARE(DefinicionReporte::Buscar("No_Existe.rpt", m_carpeta.path()), QString());
        QCOMPARE(DefinicionReporte::Buscar("C:\\Zolm\\", m_carpeta.path()), QString());
    }

    void lasFilasSeAgrupanConSusTotales()
    {
        DefinicionReporte d;
        QVERIFY(DefinicionReporte::Leer(kDefinicionServicios, &d, nullptr));
        TablaReporte t = TablaServiciosReporte(2);
        t.filas[1][3] = "";  // a row without passengers adds nothing
        const ImpresionReporte impresion(d, t, {{"fempresa", "X"}}, QDate());
        using T = ImpresionReporte::Linea::Tipo;
        QList<std::tuple<T, QString, QStringList>> esperadas = {
            {T::Grupo, "Empresa BUS", {}},
            {T::Fila, "", {"S001", "O'Higgins", "10", "$1,234.50"}},
            {T::Fila, "", {"S002", "O'Higgins", "", "$1,234.50"}},
            {T::Total, "Total de BUS", {}},
            {T::Total, "", {"2", "", "10", "$2,469.00"}},
            {T::Grupo, "Empresa COS", {}},
            {T::Fila, "", {"S001", "O'Higgins", "10", "$1,234.50"}},
            {T::Fila, "", {"S002", "O'Higgins", "10", "$1,234.50"}},
            {T::Total, "Total de COS", {}},
            {T::Total, "", {"2", "", "20", "$2,469.00"}},
            {T::Total, "Total general", {}},
            {T::Total, "", {"4", "", "30", "$4,938.00"}},
            {T::Texto, "Fin del listado", {}},
        };
        const auto& lineas = impresion.Lineas();
        QCOMPARE(lineas.size(), esperadas.size());
        for (int i = 0; i < lineas.size(); ++i) {
            QCOMPARE(lineas[i].tipo, std::get<0>(esperadas[i]));
            QCOMPARE(lineas[i].texto, std::get<1>(esperadas[i]));
            QCOMPARE(lineas[i].celdas, std::get<2>(esperadas[i]));
        }
        QCOMPARE(impresion.Titulo(), QString("Servicios de X"));
        QCOMPARE(impresion.Diseno().orientation(), QPageLayout::Landscape);
    }

    // Money prints as the windows show it, negatives included, and its
    // totals add up to the cent however many rows there are.
    void elDineroSeImprimeComoEnPantalla()
    {
        DefinicionReporte d;
        QVERIFY(DefinicionReporte::Leer(kDefinicionServicios, &d, nullptr));
        TablaReporte t = TablaServiciosReporte(0);
        t.filas << QStringList{"BUS", "S001", "Retiro", "1", "-13000"} << QStringList{"BUS", "S002", "Retiro", "1", "0.1"};
        for (int i = 0; i < 1000; ++i)
            t.filas << QStringList{"BUS", "S003", "Retiro", "1", "0.1"};
        const ImpresionReporte impresion(d, t, {}, QDate());
        const auto& lineas = impresion.Lineas();
        QCOMPARE(lineas[1].celdas.value(3), QStringLiteral("-$13,000.00"));
        QCOMPARE(lineas[2].celdas.value(3), QStringLiteral("$0.10"));
        QStringList totales;
        for (const auto& l : lineas)
            if (l.tipo == ImpresionReporte::Linea::Tipo::Total && !l.celdas.isEmpty())
                totales << l.celdas.value(3);
        QCOMPARE(totales, (QStringList{"-$12,899.90", "-$12,899.90"}));
    }

    void sinFilasImprimeElAviso()
    {
        DefinicionReporte d;
        QVERIFY(DefinicionReporte::Leer(kDefinicionServicios, &d, nullptr));
        TablaReporte t = TablaServiciosReporte(0);
        const ImpresionReporte impresion(d, t, {}, QDate());
        QCOMPARE(impresion.Lineas().size(), 1);
        QCOMPARE(impresion.Lineas()[0].texto, d.sinDatos);
    }

    void imprimeEnUnPdfQueSeLeeDeVuelta()
    {
        m_fuente.tabla = TablaServiciosReporte(60);
        ControlReporte c;
        Preparar(c, ControlReporte::crptToFile);
        QCOMPARE(c.DataFiles[0], QString("Zolm.dbo.Reporte_Servicios_Prueba"));
        c.DataFiles[0] = "Otra.dbo.Reporte_Servicios_Prueba2";
        c.PrintFileName = m_carpeta.filePath("servicios.pdf");
        QCOMPARE(c.SetAction(1), 0);
        QCOMPARE(m_fuente.procedimientos, QStringList{"Reporte_Servicios_Prueba2"});
        QCOMPARE(m_fuente.argumentos.value(0), QStringList({"BUS", "05/01/2024", "05/31/2024"}));

        const QString texto = Pruebas::TextoDePdf(c.PrintFileName);
        for (const QString esperado :
             {"Servicios de Costera O'Higgins", "Desde el 01/05/2024 hasta el 31/05/2024", "Usuario: PEREZ", "Hacia",
              "Empresa BUS", "Empresa COS", "S060", "$1,234.50", "Total de BUS", "Total general", "$148,140.00",
              "Fin del listado", "Fecha de impresión: 03/06/2024", "Página 1 de 5", "Página 5 de 5"})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + " no está en:\n" + texto.left(2000)));
        QVERIFY(!texto.contains("Página 6"));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    // The definition's widths are shares of the line: a heading is never cut
    // and the texts take the room other columns leave; what still does not
    // fit ends in an ellipsis.
    void lasColumnasImpresasNoCortanTitulosNiTextos_data()
    {
        QTest::addColumn<QString>("domicilio");
        QTest::addColumn<bool>("entero");
        QTest::newRow("con lugar") << "Sarmiento 2899, San Miguel de Tucumán" << true;
        QTest::newRow("sin lugar para todo") << QString("Avenida ").repeated(40) << false;
    }
    void lasColumnasImpresasNoCortanTitulosNiTextos()
    {
        QFETCH(QString, domicilio);
        QFETCH(bool, entero);
        DefinicionReporte d;
        QVERIFY(DefinicionReporte::Leer(R"json({
          "titulo": "Listado", "procedimiento": "P",
          "columnas": [
            { "campo": "Nombre", "titulo": "Apellido y nombres", "ancho": 30 },
            { "campo": "Vto", "titulo": "Vencimiento del Registro Nacional", "ancho": 2 },
            { "campo": "Domicilio", "titulo": "Domicilio", "ancho": 6 } ] })json", &d, nullptr));
        TablaReporte t;
        t.columnas = {"Nombre", "Vto", "Domicilio"};
        t.filas << QStringList{"Acosta, Carolina", "18/07/2028", domicilio};
        const ImpresionReporte impresion(d, t, {}, QDate());
        const QString archivo = m_carpeta.filePath("columnas.pdf");
        {
            QPdfWriter pdf(archivo);
            pdf.setPageLayout(impresion.Diseno());
            QVERIFY(impresion.Imprimir(&pdf));
        }
        const QString texto = Pruebas::TextoDePdf(archivo).simplified();
        for (const QString completo : {"Apellido y nombres", "Vencimiento del Registro Nacional", "Domicilio",
                                        "Acosta, Carolina", "18/07/2028"})
            QVERIFY2(texto.contains(completo), qPrintable(completo + " no está en: " + texto));
        QCOMPARE(texto.contains(domicilio.simplified()), entero);
        QCOMPARE(texto.contains(QChar(0x2026)), !entero);
    }

    // A group header or a closing text wider than the page goes on over the
    // next line, whole; one that fits stays on its line as written.
    void unEncabezadoDeGrupoLargoSigueEnLaLineaSiguiente_data()
    {
        QTest::addColumn<QString>("recorrido");
        QTest::newRow("cabe") << "RET - COR";
        QTest::newRow("no cabe") << QString("Retiro - Rosario - Córdoba - ").repeated(6) + "Jujuy";
    }
    void unEncabezadoDeGrupoLargoSigueEnLaLineaSiguiente()
    {
        QFETCH(QString, recorrido);
        DefinicionReporte d;
        QVERIFY(DefinicionReporte::Leer(R"json({
          "titulo": "Control", "procedimiento": "P",
          "columnas": [ { "campo": "Nombre", "titulo": "Apellido y Nombres", "ancho": 16 } ],
          "grupos": [ { "campo": "Id", "titulo": "Formulario {Id} - {Recorrido} - Unidad {Unidad}" } ],
          "pie": ["Firma del responsable: ____________"] })json", &d, nullptr));
        TablaReporte t;
        t.columnas = {"Id", "Recorrido", "Unidad", "Nombre"};
        t.filas << QStringList{"82", recorrido, "1015", "Herrera, Raúl"};
        const ImpresionReporte impresion(d, t, {}, QDate());
        const QString archivo = m_carpeta.filePath("grupo.pdf");
        {
            QPdfWriter pdf(archivo);
            pdf.setPageLayout(impresion.Diseno());
            QVERIFY(impresion.Imprimir(&pdf));
        }
        const QString texto = Pruebas::TextoDePdf(archivo).simplified();
        const QString titulo = QStringLiteral("Formulario 82 - %1 - Unidad 1015").arg(recorrido).simplified();
        QVERIFY2(texto.contains(titulo), qPrintable(titulo + " no está en: " + texto));
        QVERIFY2(texto.contains("Firma del responsable: ____________"), qPrintable(texto));
        QVERIFY(!texto.contains(QChar(0x2026)));
    }

    // The preview opens maximized over the whole work area with the page
    // fitted to its width, whatever window state the caller set.
    void laVentanaMuestraLaVistaPreviaMaximizada_data()
    {
        QTest::addColumn<int>("estado");
        QTest::newRow("sin estado") << 0;
        QTest::newRow("minimizada") << 1;
        QTest::newRow("maximizada") << 2;
    }
    void laVentanaMuestraLaVistaPreviaMaximizada()
    {
        QFETCH(int, estado);
        ControlReporte c;
        Preparar(c, ControlReporte::crptToWindow);
        c.WindowState = estado;
        int paginas = 0;
        bool maximizada = false;
        QString titulo, legible = QStringLiteral("not shown");
        GanchoModal::Guionar("QPrintPreviewDialog", [&](QWidget* w) {
            maximizada = w->windowState() & Qt::WindowMaximized;
            titulo = w->windowTitle();
            paginas = w->findChild<QPrintPreviewWidget*>()->pageCount();
            legible = VistaLegible::Revisar(w);
        });
        QCOMPARE(c.SetAction(1), 0);
        QCOMPARE(GanchoModal::Abiertas(), QStringList{"QPrintPreviewDialog"});
        QVERIFY(maximizada);
        QCOMPARE(legible, QString());
        QCOMPARE(titulo, QString("Servicios de Costera O'Higgins"));
        QCOMPARE(paginas, 1);
    }

    void unReporteQueNoPuedeCorrerDiceElPorque_data()
    {
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QString>("dataFile");
        QTest::addColumn<bool>("responde");
        QTest::addColumn<int>("destino");
        QTest::addColumn<QString>("salida");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("texto");
        QTest::newRow("sin definición") << "No_Existe.rpt" << "" << true << 2 << "x.pdf" << 20504 << "No se encontró el reporte";
        QTest::newRow("definición rota") << "Roto.rpt" << "" << true << 2 << "x.pdf" << 20525 << "No se pudo leer el reporte";
        QTest::newRow("datos que fallan") << "Servicios_Prueba.rpt" << "" << false << 2 << "x.pdf" << 20533 << "No se pudieron leer";
        QTest::newRow("columna que falta") << "Sin_Columna.rpt" << "" << true << 2 << "x.pdf" << 20533 << "no da la columna NoEsta";
        QTest::newRow("procedimiento raro") << "Servicios_Prueba.rpt" << "Base.dbo.P;DROP TABLE X" << true << 2 << "x.pdf"
                                            << 20525 << "Nombre de procedimiento no válido";
        QTest::newRow("archivo sin nombre") << "Servicios_Prueba.rpt" << "" << true << 2 << " " << 20550 << "archivo de salida";
        QTest::newRow("destino desconocido") << "Servicios_Prueba.rpt" << "" << true << 7 << "x.pdf" << 20550 << "Destino";
    }
    void unReporteQueNoPuedeCorrerDiceElPorque()
    {
        QFETCH(QString, archivo);
        QFETCH(QString, dataFile);
        QFETCH(bool, responde);
        QFETCH(int, destino);
        QFETCH(QString, salida);
        QFETCH(int, error);
        QFETCH(QString, texto);
        m_fuente.responde = responde;
        ControlReporte c;
        c.SetFuenteDatos(&m_fuente);
        c.ReportFileName = archivo;
        c.DataFiles[0] = dataFile;
        c.Destination = destino;
        c.PrintFileName = salida.trimmed().isEmpty() ? salida : m_carpeta.filePath(salida);
        QCOMPARE(c.Ejecutar(), error);
        QVERIFY2(c.LastErrorString.contains(texto), qPrintable(c.LastErrorString));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        // Run by its action, the failure is shown.
        QCOMPARE(c.SetAction(1), error);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QString("Error %1 - %2").arg(error).arg(c.LastErrorString)});
        QCOMPARE(GanchoMensajes::Mostrados().value(0).icono, vb::vbCritical);
    }
};
ZOLM_PRUEBA(PruebaControlReporte)
#include "tst_ControlReporte.moc"
