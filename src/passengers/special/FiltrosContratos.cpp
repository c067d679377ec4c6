/*
 * Stateless helpers that set up the contract filters and turn their contents into the texts a
 * search takes. UnirCombos and ConfigurarNumero prepare the controls, and Codigo, TextoNumero and
 * DiaPrimero then read values out as strings. PonerEncabezados and Imagen serve the results side,
 * naming the grid columns and drawing the state marks in code.
 */
#include "FiltrosContratos.h"

#include <QDate>
#include <QPainter>
#include <QPushButton>

#include "platform/CuadroCombo.h"
#include "platform/fpDoubleSingle.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"

namespace FiltrosContratos {

void UnirCombos(CuadroCombo* empresa, QPushButton* seleccionarEmpresa, CuadroCombo* cliente,
                QPushButton* seleccionarCliente, CuadroCombo* tipo, QPushButton* seleccionarTipo)
{
    // One recipe for the three combos, which differ just in title and hint; the hint goes to both
    // the combo and its button.
    const auto unir = [](CuadroCombo* combo, QPushButton* boton, const QString& titulo, const QString& ayuda) {
        ComboBusqueda::Unir(combo, boton,
                            {.Titulo = titulo,
                             .Ayuda = ayuda,
                             .AyudaBoton = ayuda,
                             .AlEscribir = ComboBusqueda::Validar::Opcional,
                             .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                             .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    };
    unir(empresa, seleccionarEmpresa, QStringLiteral("Empresa"), QStringLiteral("CTRL-S para la selección de empresas"));
    unir(cliente, seleccionarCliente, QStringLiteral("Clientes"), QStringLiteral("CTRL-S para la selección de clientes"));
    unir(tipo, seleccionarTipo, QStringLiteral("Tipos de Contratos"),
         QStringLiteral("CTRL-S para la selección de tipo de Contrato"));
}

void ConfigurarNumero(fpDoubleSingle* campo)
{
    NEEDED1::ConfigurarDecimal(campo);
    campo->SetDecimales(0);
    campo->SetRango(0, 999999999);
    campo->SetValue(QStringLiteral("0"));
}

// The cast to qint64 keeps the text in plain digits: 1234567 gives "1234567", where
// QString::number on the double itself would give "1.23457e+06".
QString TextoNumero(const fpDoubleSingle* campo) { return QString::number(qint64(campo->Valor())); }

QString DiaPrimero(const QDate& dia, const QString& hora)
{
    return dia.toString(QStringLiteral("dd/MM/yyyy")) + u' ' + hora;
}

QString Codigo(const CuadroCombo* combo)
{
    const QString texto = combo->currentText().trimmed();
    const QString codigo = FuncionesVarias::ComboObtenerCodigo(combo);
    // A text that yields no code comes back trimmed, as typed, so the result is empty when the
    // combo's text is blank and no code is found.
    return codigo.isEmpty() ? texto : codigo;
}

// Row 0 holds the headers and columns count from 1, so the first header, index 0, goes to column
// 1.
void PonerEncabezados(vaSpread* grilla, const QStringList& encabezados)
{
    grilla->SetMaxCols(int(encabezados.size()));
    grilla->SetMaxRows(0);
    for (int c = 0; c < encabezados.size(); ++c)
        grilla->SetText(c + 1, 0, encabezados[c]);
}

QPixmap Imagen(const QString& clave)
{
    // A small round mark in the state's colour, with its letter.
    struct Marca {
        const char* clave;
        QColor color;
        const char* letra;
    };
    static const Marca marcas[] = {{"Autorizado", QColor(40, 140, 60), "A"},
                                   {"Facturado", QColor(30, 90, 190), "F"},
                                   {"Generado", QColor(230, 140, 20), "G"},
                                   {"FacturadoGenerado", QColor(120, 60, 170), "$"}};
    // A key that matches no mark returns this pixmap as it is: 16 by 16 and fully transparent, not
    // null.
    QPixmap imagen(16, 16);
    imagen.fill(Qt::transparent);
    for (const Marca& m : marcas) {
        if (clave != QLatin1String(m.clave))
            continue;
        QPainter p(&imagen);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(m.color.darker(140));
        p.setBrush(m.color);
        // The half-pixel inset keeps the one-pixel outline whole: its centre runs from 0.5 to
        // 15.5, so it covers 0 to 16.
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        QFont letra = p.font();
        letra.setPixelSize(10);
        letra.setBold(true);
        p.setFont(letra);
        p.setPen(Qt::white);
        p.drawText(imagen.rect(), Qt::AlignCenter, QString::fromLatin1(m.letra));
    }
    return imagen;
}

} // namespace FiltrosContratos
