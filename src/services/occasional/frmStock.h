#pragma once
// The seat stock of a service for every agency, optionally with its history,
// banded by agency, printed, and laid out per user (column order and row
// height kept in the user's "<USER>StockConsulta.Zolm").

#include <QList>
#include <QPair>
#include <QPointer>

#include "ui/Ventana.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class vaSpread;

class frmStock : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QObject* apl MEMBER apl)
    Q_PROPERTY(QObject* ObjetoCrystal MEMBER ObjetoCrystal)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(QString Dia MEMBER Dia)
    Q_PROPERTY(QString Hora MEMBER Hora)
    Q_PROPERTY(QString Calidad MEMBER Calidad)
    Q_PROPERTY(QString Agencia MEMBER Agencia)
    Q_PROPERTY(QString Origen MEMBER Origen)
    Q_PROPERTY(QString OrigenNombre MEMBER OrigenNombre)
    Q_PROPERTY(QString Destino MEMBER Destino)
    Q_PROPERTY(QString DestinoNombre MEMBER DestinoNombre)
    Q_PROPERTY(QString Opcion MEMBER Opcion)
public:
    explicit frmStock(QWidget* padre = nullptr);

    QPointer<QObject> apl;
    QPointer<QObject> ObjetoCrystal;
    QString Empresa, Servicio, Fecha, Dia, Hora, Calidad, Agencia, Origen, OrigenNombre, Destino, DestinoNombre, Opcion;

    bool Design() override;

    QLineEdit* txtEmpresa;
    QLineEdit* txtCalidad;
    QLineEdit* txtDia;
    QLineEdit* txtHora;
    QLineEdit* txtOrigen;
    QLineEdit* txtDestino;
    QCheckBox* chkHistoricos;
    vaSpread* griStock;
    QGroupBox* Frame2;
    QPushButton* cmdImp;
    QPushButton* cmdSalir;
    QLabel* panColumnaMovil;   // the header being dragged; its tag is the column
    QFrame* panMarcaColumna;   // where the dragged column would go

    // The layout list: element 0 is a placeholder, then (header, position).
    QList<QPair<QString, int>> Disposicion;
    double AltoFilas = 0;

    static QColor ColorGrupo(int grupo) { return grupo % 2 == 0 ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xE0, 0xE0, 0xE0); }
    QString ArchivoDisposicion() const;
    bool LeerDisposicion();
    bool GrabarDisposicion() const;
    void AplicarDisposicion();
    void ReconstruirDisposicion();
    void MoverColumna(int a, int b);
    void cmdImp_Click();
    void griStock_MouseDown(int boton, int shift, int x, int y);
    void griStock_MouseMove(int boton, int shift, int x, int y);
    void griStock_MouseUp(int boton, int shift, int x, int y);
    void griStock_RowHeightChange(int fila, int fila2);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void Cargar(bool primera);
    void PrepararGrilla();
    int ColumnaEn(int x) const;
    int UltimaColumna() const;
    int BordeDestino(int x) const;
    void UbicarMarca(int borde);
    void CorrerUnaColumna(int sentido);
};
