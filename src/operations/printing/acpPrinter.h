#pragma once
// The page-printing layer over the program's printer: margins in
// millimetres, a cursor that moves down line by line, rows of text columns
// at fixed positions, lines and boxes, centred and rotated text, pictures and
// a page footer. What prints or moves the cursor down ends by checking the
// bottom margin and raises SaltoHoja when it was reached; the layer starts no
// page of its own.

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class SuperficieImpresion;

// One column of a row.
class acpCol {
public:
    QVariant Text;
    int Ubi = 0;      // reference position in the scale
    short Align = 0;  // 0 starts at Ubi, 1 ends at Ubi, 2 centred on it, other: where the cursor stands
    bool Bold = false;
    float Size = 0;   // points; 0 keeps the current size
    QString Font;     // empty keeps the current font
    int Index = 0;    // the caller's
};

// The columns of the row being built, from position 1.
class acpCols {
public:
    // A font name empty or only blanks is stored as "Arial".
    void Add(const QVariant& text, int ubi, long align, bool bold, float size = 0, const QString& font = QString());
    void Clear();
    void ClearText();
    acpCol& Item(int posicion);
    int Count() const { return int(m_cols.size()); }
    void Remove(int posicion);

private:
    QList<acpCol> m_cols;
};

// The margins: positions (not widths) of the usable area's edges.
class acpBorde {
public:
    explicit acpBorde(SuperficieImpresion& impresora);
    void Activar() { Enabled = true; }
    void Desactivar() { Enabled = false; }
    bool Enabled = false;
    float Superior = 0, Inferior = 0, Izquierdo = 0, Derecho = 0;
    long Modo() const { return m_modo; }
    // Sets the printer's scale and works the margins out again.
    void SetModo(long modo);

private:
    SuperficieImpresion& m_impresora;
    long m_modo = 0;
};

class acpPrinter : public QObject {
    Q_OBJECT
public:
    // On the program's printer (or another surface, for tests); runs Setear.
    explicit acpPrinter(QObject* padre = nullptr);
    explicit acpPrinter(SuperficieImpresion& impresora, QObject* padre = nullptr);
    ~acpPrinter() override;

    int Grosor() const;
    void SetGrosor(int grosor);
    void xPrint(const QVariant& texto = QVariant());
    void AddLineas(int cantidad = 1);
    long InterLinea = 1;
    void AddY(float distancia);
    void Centrar(const QString& texto, std::optional<float> tamano = std::nullopt);
    bool ColsBold = false;
    float Bookmark = 0;
    void ImpImagen(const QImage& imagen, int x, int y);
    double Millimiters2PixelsH(long milimetros);
    double Millimiters2PixelsV(long milimetros);
    void ImpLineaVertical(const QString& texto, long x, long y, float tamano = 10,
                          const QString& fuente = QStringLiteral("ocrb10"), int angulo = 0);
    void ImpCols(float tamano, std::optional<int> primera = std::nullopt, std::optional<int> ultima = std::nullopt);
    void linea(std::optional<double> x1 = std::nullopt, std::optional<double> y1 = std::nullopt,
               std::optional<double> x2 = std::nullopt, std::optional<double> y2 = std::nullopt);
    void Box(std::optional<double> x1 = std::nullopt, std::optional<double> y1 = std::nullopt,
             std::optional<double> x2 = std::nullopt, std::optional<double> y2 = std::nullopt);
    void NewPage();
    void EndDoc();
    void KillDoc();
    long Orientation();
    // Sets the orientation and works the margins out again; a value the
    // printer does not take is passed over.
    void SetOrientation(long orientacion);
    int Pagina() const;
    void Setear();
    void Pie();
    acpCols& Cols();
    void SetCols(std::unique_ptr<acpCols> cols) { m_cols = std::move(cols); }
    acpBorde& Borde();
    void SetBorde(std::unique_ptr<acpBorde> borde) { m_borde = std::move(borde); }
    long TipoHoja() const;
    void SetTipoHoja(long tipo);
    long Calidad() const;
    void SetCalidad(long calidad);
    int TotCols() { return Cols().Count(); }
    float x() const;
    float y() const;
    void SetX(float valor);
    void SetY(float valor);
    QString FontName() const;
    bool FontBold() const;
    bool FontUnderline() const;
    bool FontItalic() const;
    float FontSize() const;
    void SetFontName(const QString& nombre);
    void SetFontBold(bool b);
    void SetFontUnderline(bool b);
    void SetFontItalic(bool b);
    void SetFontSize(float puntos);

    SuperficieImpresion& Impresora() const { return m_impresora; }

Q_SIGNALS:
    void SaltoHoja();

private:
    void VerificarFinDeHoja();
    void RecalcularMargenes();
    double APixeles(long milimetros, bool horizontal);

    SuperficieImpresion& m_impresora;
    std::unique_ptr<acpCols> m_cols;
    std::unique_ptr<acpBorde> m_borde;
};
