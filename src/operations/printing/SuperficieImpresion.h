#pragma once
// The program's printer: the one surface the page printing draws on, shared
// by every acpPrinter and the printer chooser. It keeps a print cursor and a
// scale (millimetres or device pixels) over the printable area of the page,
// the current font and line width, and prints on one of the installed
// printers or, through the printer "PDF", into a PDF file per document. A
// document begins with the first thing drawn and ends with EndDoc (or is
// abandoned with KillDoc). Everything drawn is also kept, in millimetres
// from the printable area's corner, so a page can be checked afterwards.

#include <QFont>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

class QPagedPaintDevice;
class QPainter;

// A failure of the printer, with the platform's number (380 a value the
// printer does not take, 484 a printer that cannot report, 482 a printer error).
class ErrorImpresion : public std::runtime_error {
public:
    ErrorImpresion(int numero, const QString& descripcion)
        : std::runtime_error(descripcion.toStdString()), Numero(numero), Descripcion(descripcion) {}
    int Numero;
    QString Descripcion;
};

// One thing drawn, in millimetres from the printable area's top-left corner.
struct TrazoImpresion {
    enum class Tipo { Texto, Linea, Imagen, TextoGirado };
    Tipo tipo = Tipo::Texto;
    int pagina = 1;        // page of its document
    int documento = 1;     // documents ended so far in this run, plus one
    double x = 0, y = 0, x2 = 0, y2 = 0;
    QString texto;
    QString fuente;
    double tamano = 0;
    bool negrita = false;
    int angulo = 0;
};

class SuperficieImpresion {
public:
    // The printer that writes PDF files (its "port" is their folder).
    static const QString kImpresoraPdf;

    SuperficieImpresion();
    ~SuperficieImpresion();

    // ---- installed printers and the current one
    // The system's printers and, last, "PDF".
    static QStringList Instaladas();
    // Tests give their own list (an empty list: the system's again).
    static void FijarInstaladas(const QStringList& nombres);
    static QString Predeterminada();
    static void FijarPredeterminada(const QString& nombre);
    // Where a printer prints: its location for a system printer, the folder
    // for "PDF"; empty when it tells none.
    static QString Puerto(const QString& nombre);
    // Folder of the PDF files (the user's data folder unless set).
    static QString CarpetaPdf();
    static void FijarCarpetaPdf(const QString& carpeta);

    QString DeviceName() const { return m_nombre; }
    // Makes the named printer current; a document in progress is abandoned.
    bool Seleccionar(const QString& nombre);

    // ---- scale: 3 device pixels, 6 millimetres
    int ScaleMode() const { return m_modoEscala; }
    void SetScaleMode(int modo);
    double ScaleLeft() const { return 0; }
    double ScaleTop() const { return 0; }
    double ScaleWidth() const;
    double ScaleHeight() const;
    double TwipsPerPixelY() const;

    // ---- cursor, fonts and lines, in the current scale
    double CurrentX = 0;
    double CurrentY = 0;
    QString FontName() const { return m_fuente.family(); }
    void SetFontName(const QString& nombre);
    double FontSize() const { return m_fuente.pointSizeF(); }
    void SetFontSize(double puntos);
    bool FontBold() const { return m_fuente.bold(); }
    void SetFontBold(bool b) { m_fuente.setBold(b); }
    bool FontItalic() const { return m_fuente.italic(); }
    void SetFontItalic(bool b) { m_fuente.setItalic(b); }
    bool FontUnderline() const { return m_fuente.underline(); }
    void SetFontUnderline(bool b) { m_fuente.setUnderline(b); }
    bool FontTransparent = true;
    int DrawWidth = 1;
    int DrawMode = 13;
    int FillStyle = 1;

    // ---- page: 1 portrait, 2 landscape; paper codes 1 Letter, 5 Legal, 8 A3,
    // 9 A4, 11 A5, 258 the printer's own (a roll of 80 mm)
    int Orientation() const;
    void SetOrientation(int orientacion);
    int PaperSize() const { return m_papel; }
    void SetPaperSize(int codigo);
    int PrintQuality = -1;
    int Page() const { return m_pagina; }
    QPageLayout Diseno() const;

    // ---- drawing
    double TextWidth(const QString& texto) const;
    double TextHeight(const QString& texto) const;
    // Prints at the cursor: keeping the line the cursor moves right by the
    // text's width; ending it, to the left edge one line of the font down.
    void Print(const QString& texto, bool terminarLinea);
    // A line in the current width; the cursor ends at (x2, y2).
    void Line(double x1, double y1, double x2, double y2);
    // The picture with its top-left corner at (x, y), width by height in the scale.
    void PaintPicture(const QImage& imagen, double x, double y, double ancho, double alto);
    // A text rotated by the angle (degrees, counter-clockwise) at device pixel
    // (x, y), its character height in pixels, weight 600.
    void TextoGirado(const QString& texto, int x, int y, int altoPixeles, const QString& fuente, int angulo);
    void NewPage();
    void EndDoc();
    void KillDoc();
    bool EnDocumento() const { return m_pintor != nullptr; }

    // What was drawn since the last Limpiar, and the PDF files written.
    const QList<TrazoImpresion>& Trazos() const { return m_trazos; }
    const QStringList& ArchivosPdf() const { return m_archivos; }
    void LimpiarTrazos();

    // Device pixels per unit of the current scale.
    double PixelesPorUnidadX() const;
    double PixelesPorUnidadY() const;

private:
    double AMilimetrosX(double v) const;
    double AMilimetrosY(double v) const;
    QRectF AreaImprimible() const;  // in millimetres of the page
    QPainter& Pintor();
    void Registrar(TrazoImpresion t);
    void NuevoDispositivo();

    QString m_nombre;
    int m_modoEscala = 1;
    int m_orientacion = 1;
    int m_papel = 9;
    int m_pagina = 0;
    int m_documento = 1;
    QFont m_fuente;
    std::unique_ptr<QPagedPaintDevice> m_dispositivo;
    std::unique_ptr<QPainter> m_pintor;
    QString m_archivoActual;
    QList<TrazoImpresion> m_trazos;
    QStringList m_archivos;
};

// The program's printer.
SuperficieImpresion& Printer();
