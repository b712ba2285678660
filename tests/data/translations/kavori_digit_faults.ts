<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>Fixture</name>
    <message>
        <source>Start focus · %1 min</source>
        <translation>بدء التركيز · %1 د</translation>
    </message>
    <message>
        <source>Start focus · %1 min</source>
        <comment>joined with the comma</comment>
        <translation>بدء التركيز، %1 د</translation>
    </message>
    <message>
        <source>· %1</source>
        <translation>· %1</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>0 أيام</numerusform>
            <numerusform>%Ln أيام</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded update failed SHA-256 verification.</source>
        <translation>فشل التحقق من SHA-256 للتحديث المنزَّل.</translation>
    </message>
</context>
</TS>
